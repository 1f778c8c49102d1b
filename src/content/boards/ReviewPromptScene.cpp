/*
 * Builds the prompt that asks for a store rating: a dimming overlay carrying the ReviewPrompt
 * component, and on it a frame with stars, a title, two lines of text and two buttons. The buttons
 * call the component's Rate and Later through handlers that do nothing once it is gone.
 */
#include "content/battle/WindowParts.h"
#include "content/boards/BoardParts.h"
#include "content/common/Build.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/ReviewPrompt.h"

namespace qb::content::boards {
namespace {

using pause_result::handler;
using pause_result::kHeading;
using pause_result::kText;
using pause_result::text;

constexpr Vec2 kWindowSize{960, 720};     // "panel_m" stretched
constexpr float kStarsY = 235, kStarStep = 120;
constexpr Vec2 kStarSize{66, 72};
constexpr float kTitleY = 110, kTitleSize = 72;
constexpr float kLine1Y = 10, kLine2Y = -60, kLineSize = 50;
// The buttons are 384 wide, so centres at -215 and 215 leave 46 units between them and keep both
// inside the 960-wide frame.
constexpr float kButtonsY = -220, kButtonX = 215;

}  // namespace

Object& buildReviewPrompt(World& w, Object* parent) {
    Object& overlay = addOverlay(w, parent, "ReviewPrompt");
    auto& prompt = overlay.add<ReviewPrompt>();
    Object& frame = pause_result::addWindow(w, overlay, "ReviewPrompt.Frame", {0, 0}, "panel_m", kWindowSize);
    // Five stars centred on the frame, at x = -240, -120, 0, 120 and 240. They are plain pictures
    // without a handler, so they do not take a rating.
    for (int i = -2; i <= 2; ++i) {
        Object& star = w.create("ReviewPrompt.Star", &frame);
        star.position = {float(i) * kStarStep, kStarsY, 0};
        addPicture(w, star, "icon_star", kStarSize);
    }
    addLabel(w, frame, "ReviewPrompt.Title", text(w, "Review.Title"), {0, kTitleY}, kTitleSize, kHeading);
    addLabel(w, frame, "ReviewPrompt.Line1", text(w, "Review.Line1"), {0, kLine1Y}, kLineSize, kText);
    addLabel(w, frame, "ReviewPrompt.Line2", text(w, "Review.Line2"), {0, kLine2Y}, kLineSize, kText);
    pause_result::addCaptionButton(w, frame, "ReviewPrompt.Rate", {-kButtonX, kButtonsY}, "button_rect",
                                   pause_result::kRectButton, text(w, "Review.Rate"),
                                   handler(prompt, &ReviewPrompt::Rate));
    pause_result::addCaptionButton(w, frame, "ReviewPrompt.Later", {kButtonX, kButtonsY}, "button_rect",
                                   pause_result::kRectButton, text(w, "Review.Later"),
                                   handler(prompt, &ReviewPrompt::Later));
    return overlay;
}

}  // namespace qb::content::boards
