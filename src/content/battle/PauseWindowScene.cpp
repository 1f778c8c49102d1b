/*
 * Builds the pause window under the layer it is given and ties it to a PauseWindow component.
 * Buttons and sliders call that component's methods, and in return it receives references to both
 * sliders and to the side marker. The component is added before the controls because their
 * handlers bind to it. Positions are offsets from the window's centre, except in the side choice,
 * which is laid out around a row of its own.
 */
#include <string>

#include "content/battle/WindowParts.h"
#include "content/common/Build.h"
#include "flow/PauseWindow.h"
#include "platform/Keys.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content::pause_result {
namespace {

constexpr Vec2 kWindowSize{1080, 1720};   // "panel_xl", with room for the keys at the foot
constexpr Vec2 kCloseButton{420, 600};
constexpr Vec2 kCloseSize{120, 96};
constexpr float kTitleY = 600;
constexpr float kSideLabelY = 440, kSideRowY = 270;   // the marker sits above the row (CursorPosition)
constexpr Vec2 kMarkerSize{90, 60};
constexpr float kMusicY = 80, kEffectsY = -70;
constexpr float kSliderLabelX = -330, kSliderX = 110;
constexpr float kResumeY = -270, kRetryY = -420, kHomeY = -570;
// The key lines step down from -660 by 46: -660, -706, -752, -798. The panel's lower edge lies at
// -1720 / 2 = -860, so a fifth line, at -844, would be centred only 16 above it.
constexpr float kKeysY = -660, kKeysLine = 46, kKeysSize = 36, kKeysGap = 16;

// The two side buttons; the run's swap button stands on the chosen side once the window closes.
void buildSideChoice(World& w, Object& window, PauseWindow& pause) {
    addLabel(w, window, "PauseWindow.SideLabel", text(w, "Pause.Side"), {0, kSideLabelY}, kTextSize, kText);
    Object& row = w.create("PauseWindow.SideRow", &window);
    row.position = {0, kSideRowY, 0};
    const char* captions[2] = {"Pause.Right", "Pause.Left"};
    // The index ties three things together: the caption, the entry in CursorPosition and the
    // argument of ChangePosiButton. Side 0 is right and side 1 is left, so reordering one means
    // reordering all.
    for (int side = 0; side < 2; ++side) {
        const Vec3 at = PauseWindow::CursorPosition[size_t(side)];
        // Only x is taken from the marker's position; the button itself stays on the row's line.
        // The handler holds a Ref and checks it, so a press does nothing once the component is
        // gone.
        addCaptionButton(w, row, "PauseWindow.ChangePosiButton(" + std::to_string(side) + ")", {at.x, 0}, "button_small",
                         kSmallButton, text(w, captions[side]), [r = Ref<PauseWindow>(pause), side] {
                             if (PauseWindow* p = r.get()) p->ChangePosiButton(side);
                         });
    }
    Object& cursor = w.create("PauseWindow.Cursor", &row);
    cursor.position = PauseWindow::CursorPosition[0];
    addPicture(w, cursor, "front_marker", kMarkerSize);
    // The chosen side's button framed too; the frame rides on the marker.
    const Vec3 above = PauseWindow::CursorPosition[0];
    // The offset cancels the marker's height: with the marker at y above the row, y + (-y) = 0
    // puts the frame on the button's centre. This uses entry 0 for both sides, so both entries
    // need the same y.
    addOutline(w, cursor, "PauseWindow.Cursor.Frame", {0, -above.y}, kSmallButton, 8, kHeading);
    pause.Cursor = ObjRef(cursor);
}

// The keyboard's keys, one to a line under the buttons: the keys end and their use begins at
// the middle.
void buildKeyHelp(World& w, Object& window) {
    // Any language other than English gets the Japanese text.
    const bool english = w.text().language() == Language::English;
    float y = kKeysY;
    for (const KeyHelp& k : kKeyHelp) {
        addLabel(w, window, "PauseWindow.Keys", k.keys, {-kKeysGap, y}, kKeysSize, kHeading).align = Align::Right;
        addLabel(w, window, "PauseWindow.KeyUse", english ? k.english : k.japanese, {kKeysGap, y}, kKeysSize, kText)
            .align = Align::Left;
        y -= kKeysLine;
    }
}

// Places a caption and its slider on one line and returns the reference that the caller stores in
// the component; changed is the method called when the slider moves.
Ref<Slider> buildSlider(World& w, Object& window, const char* name, const char* caption, float y,
                        PauseWindow& pause, void (PauseWindow::*changed)()) {
    addLabel(w, window, std::string(name) + ".Label", text(w, caption), {kSliderLabelX, y}, kTextSize, kText);
    return Ref<Slider>(addSlider(w, window, name, {kSliderX, y}, handler(pause, changed)));
}

}  // namespace

// Hidden until the pause button opens it.
Object& buildPauseWindow(World& w, Object& layer) {
    Object& window = addWindow(w, layer, "GameManager.PauseWindowPrefab", {0, 0}, "panel_xl", kWindowSize);
    window.scale = {0, 0, 0};
    auto& pause = window.add<PauseWindow>();
    addLabel(w, window, "PauseWindow.Title", text(w, "Pause.Title"), {0, kTitleY}, kHeadingSize, kHeading);
    addCaptionButton(w, window, "PauseWindow.PushClose", kCloseButton, "button_small", kCloseSize, "×",
                     handler(pause, &PauseWindow::PushClose));
    buildSideChoice(w, window, pause);
    pause.BGMslider = buildSlider(w, window, "PauseWindow.BGMslider", "Pause.Music", kMusicY, pause,
                                  &PauseWindow::BGMOnValueChanged);
    pause.SEslider = buildSlider(w, window, "PauseWindow.SEslider", "Pause.Effects", kEffectsY, pause,
                                 &PauseWindow::SEOnValueChanged);
    // Two actions press this button, so the Pause action also leads back into the run. Retry and
    // Home are given no action here.
    addCaptionButton(w, window, "PauseWindow.PushResume", {0, kResumeY}, "button_rect", kRectButton,
                     text(w, "Pause.Resume"), handler(pause, &PauseWindow::PushResume))
        .get<Button>()
        ->answer(Action::Pause)
        .answer(Action::Confirm);
    addCaptionButton(w, window, "PauseWindow.PushRetry", {0, kRetryY}, "button_rect", kRectButton,
                     text(w, "Pause.Retry"), handler(pause, &PauseWindow::PushRetry));
    addCaptionButton(w, window, "PauseWindow.PushBackHome", {0, kHomeY}, "button_rect", kRectButton,
                     text(w, "Pause.Home"), handler(pause, &PauseWindow::PushBackHome));
    buildKeyHelp(w, window);
    return window;
}

}  // namespace qb::content::pause_result
