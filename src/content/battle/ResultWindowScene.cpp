/*
 * Builds the result window that closes a run: score, coins and gems, the buttons, a bonus offer
 * and the confirmation for it. A ResultWindow component on the root handles the presses, and the
 * builders store in it references to the labels, pictures and objects it has to change later. It
 * must therefore exist before buildOffer and buildConfirmation run. Root, offer, taken mask and
 * confirmation all start at scale zero, which keeps them built but unseen until they are scaled
 * up.
 */
#include <string>

#include "content/battle/WindowParts.h"
#include "content/common/Build.h"
#include "flow/ResultWindow.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "services/ShareController.h"

namespace qb::content::pause_result {
namespace {

// The frame holds the run's figures and buttons; a bonus offer hangs under it as a panel of its
// own, so the window reads complete with or without one.
constexpr float kFrameTop = 720, kFrameBottom = -330;
// The height follows from the two edges: 720 - (-330) = 1050. Moving an edge resizes the frame,
// and moving the bottom one carries the offer along.
constexpr Vec2 kFrameSize{1080, kFrameTop - kFrameBottom};   // "panel_xl"
constexpr float kTitleY = 600, kScoreLabelY = 455, kScoreY = 345, kCoinY = 205, kGemY = 85;
constexpr float kScoreSize = 130, kValueSize = 80;
// The value starts 70 right of the icon's centre. The icon reaches 40 to that side, which leaves a
// gap of 30.
constexpr float kIconX = -150, kValueX = -80;   // a value starts right of its icon
constexpr Vec2 kIconSize{80, 80};

constexpr Vec2 kOfferSize{820, 260};
// Leaves 20 between frame and offer: -330 - 20 - 130 = -480 is the centre, so the panel spans -350
// to -610.
constexpr Vec2 kOfferPosition{0, kFrameBottom - 20 - kOfferSize.y / 2};
constexpr Vec2 kChestPosition{-285, 0};
constexpr Vec2 kChestSize{154, 175};
constexpr float kOfferTextX = 90, kOfferInfoY = 62, kOfferButtonY = -42, kOfferInfoSize = 44;
constexpr Color kTakenTint = Color::rgb(0x808080);   // the button's own picture, greyed

// Measured from the window's origin like the other rows, not from the frame's centre; the lowest
// row has to stay above kFrameBottom.
constexpr float kButtonsY = -90, kRankingY = -245, kButtonX = 230;

constexpr Vec2 kAskSize{880, 600};        // "panel_m" stretched
constexpr float kAskTitleY = 190, kAskCoinY = 65, kAskGemY = -40, kAskButtonsY = -180, kAskButtonX = 200;
constexpr Color kAskDim = Color::rgb(0x000000, 120);

constexpr const char* kChestBefore = "chest0_0";   // closed
constexpr const char* kChestAfter = "chest0_3";    // opened, lid gone in sparkles

// Puts an icon at the given point and a left-aligned number beside it, so longer numbers grow to
// the right, away from the icon. The label starts at "0" and is returned for the caller to keep or
// fill.
Label& addValue(World& w, Object& parent, const char* name, const char* icon, Vec2 at, float size) {
    Object& o = w.create(std::string(name) + ".Icon", &parent);
    o.position = {at.x, at.y, 0};
    addPicture(w, o, icon, kIconSize);
    Label& l = addLabel(w, parent, name, "0", {at.x + (kValueX - kIconX), at.y}, size, kText);
    l.align = Align::Left;
    return l;
}

// The bonus offer: the chest, what it pays, and the button that opens the confirmation; once the
// bonus is taken a greyed button reading "Taken" covers it whole, the old caption included.
void buildOffer(World& w, Object& window, ResultWindow& result) {
    Object& offer = addWindow(w, window, "ResaultWindow.RewordObj", kOfferPosition, "panel_s", kOfferSize);
    // The offer has a scale of its own, so showing the window does not bring it up; the component
    // does that through RewordObj.
    offer.scale = {0, 0, 0};
    result.RewordObj = ObjRef(offer);
    Object& chest = w.create("ResaultWindow.Tresureimage", &offer);
    chest.position = {kChestPosition.x, kChestPosition.y, 0};
    result.Tresureimage = Ref<Picture>(addPicture(w, chest, kChestBefore, kChestSize));
    // The order matters: closed chest first, opened chest second. The picture starts with the same
    // sprite as the first entry.
    result.TresureSprite = {w.sprites().find(kChestBefore), w.sprites().find(kChestAfter)};
    addLabel(w, offer, "ResaultWindow.RewordObj.Info", text(w, "Result.BonusInfo"), {kOfferTextX, kOfferInfoY},
             kOfferInfoSize, kText);
    const Vec2 button{kOfferTextX, kOfferButtonY};
    addCaptionButton(w, offer, "ResaultWindow.OpenRewordWindow", button, "button_rect", kRectButton,
                     text(w, "Result.Bonus"), handler(result, &ResultWindow::OpenRewordWindow));
    Object& mask = w.create("ResaultWindow.GetButtonMask", &offer);
    // The mask takes the button's centre and size, both from the same constants, so it keeps
    // covering the button if that is moved through them.
    mask.position = {button.x, button.y, 0};
    mask.scale = {0, 0, 0};
    addPicture(w, mask, "button_rect", kRectButton).tint = kTakenTint;
    addLabel(w, mask, "ResaultWindow.GetButtonMask.Caption", text(w, "Result.Taken"), {0, 4}, kCaptionSize, kCaption);
    result.GetButtonMask = ObjRef(mask);
}

// The confirmation over the whole window; presses beside it stop at its backdrop.
void buildConfirmation(World& w, Object& window, ResultWindow& result) {
    Object& ask = w.create("ResaultWindow.RewordWindow", &window);
    ask.scale = {0, 0, 0};
    addPanel(ask, {kCanvasWidth, kCanvasHeight}, kAskDim);
    // The handler is empty on purpose: the button spans the canvas just to take presses, and being
    // modal keeps them from the controls behind it.
    addButton(w, ask, "ResaultWindow.RewordWindow.Backdrop", {0, 0}, {kCanvasWidth, kCanvasHeight}, {})
        .get<Button>()
        ->modal = true;
    result.RewordWindow = ObjRef(ask);
    Object& frame = addWindow(w, ask, "ResaultWindow.RewordWindow.Frame", {0, 0}, "panel_m", kAskSize);
    addLabel(w, frame, "ResaultWindow.RewordWindow.Title", text(w, "Result.Ask"), {0, kAskTitleY}, kTextSize,
             kHeading);
    result.RewordCoinText = Ref<Label>(addValue(w, frame, "ResaultWindow.RewordCoinText", "icon_coin",
                                                {kIconX, kAskCoinY}, kValueSize));
    // The gem amount is fixed at 1 and no reference to it is kept, whereas the coin label goes to
    // the component to be filled in.
    addValue(w, frame, "ResaultWindow.RewordWindow.Gem", "icon_maseki", {kIconX, kAskGemY}, kValueSize).setText("1");
    addCaptionButton(w, frame, "ResaultWindow.GetRewordButton", {-kAskButtonX, kAskButtonsY}, "button_rect",
                     kRectButton, text(w, "Result.Take"), handler(result, &ResultWindow::GetRewordButton))
        .get<Button>()
        ->answer(Action::Confirm);
    // Here the Pause action backs out of the confirmation, while Confirm takes the bonus. The
    // window's Retry button answers Confirm as well, so a change to these bindings concerns both
    // places.
    addCaptionButton(w, frame, "ResaultWindow.CloseRewordWindow", {kAskButtonX, kAskButtonsY}, "button_rect",
                     kRectButton, text(w, "Result.Close"), handler(result, &ResultWindow::CloseRewordWindow))
        .get<Button>()
        ->answer(Action::Pause);
}

}  // namespace

// Hidden until the run ends: its own sequence grows it into view.
Object& buildResultWindow(World& w, Object& layer) {
    Object& window = w.create("GameManager.ResaultWindowPrefab", &layer);
    window.scale = {0, 0, 0};
    // The frame is a child centred at (720 - 330) / 2 = 195, while the root stays at the origin.
    // The rows below are placed against the root, so the frame can change without shifting them.
    addWindow(w, window, "ResaultWindow.Frame", {0, (kFrameTop + kFrameBottom) / 2}, "panel_xl", kFrameSize);
    auto& result = window.add<ResultWindow>();
    window.add<ShareController>();   // offered by the board window opened from here
    addLabel(w, window, "ResaultWindow.Title", text(w, "Result.Title"), {0, kTitleY}, kHeadingSize, kHeading);
    addLabel(w, window, "ResaultWindow.ScoreLabel", text(w, "Result.Score"), {0, kScoreLabelY}, kTextSize, kText);
    // The zeros in the score, coin and gem labels are placeholders; the references let the
    // component write the run's figures.
    result.ScoreText = Ref<Label>(addLabel(w, window, "ResaultWindow.ScoreText", "0", {0, kScoreY}, kScoreSize,
                                           kHeading));
    result.CoinText = Ref<Label>(addValue(w, window, "ResaultWindow.CoinText", "icon_coin", {kIconX, kCoinY},
                                          kValueSize));
    result.GemText = Ref<Label>(addValue(w, window, "ResaultWindow.GemText", "icon_maseki", {kIconX, kGemY},
                                         kValueSize));
    buildOffer(w, window, result);
    addCaptionButton(w, window, "ResaultWindow.PushRetry", {-kButtonX, kButtonsY}, "button_rect", kRectButton,
                     text(w, "Pause.Retry"), handler(result, &ResultWindow::PushRetry))
        .get<Button>()
        ->answer(Action::Confirm);
    addCaptionButton(w, window, "ResaultWindow.PushBackHome", {kButtonX, kButtonsY}, "button_rect", kRectButton,
                     text(w, "Pause.Home"), handler(result, &ResultWindow::PushBackHome));
    addCaptionButton(w, window, "ResaultWindow.ShowRanking", {0, kRankingY}, "button_rect", kRectButton,
                     text(w, "Result.Ranking"), handler(result, &ResultWindow::ShowRanking));
    // Hung on the root rather than on the frame or the offer, so its canvas-sized backdrop is
    // centred on the window's origin and its scale does not depend on the offer's.
    buildConfirmation(w, window, result);
    return window;
}

}  // namespace qb::content::pause_result
