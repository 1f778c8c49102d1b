/*
 * Builds the home screen's away reward: a button that opens it, a dimming backdrop, a window for
 * choosing how long to be away and a window for collecting the coins. One AwayReward component on
 * the holder object receives every press and is given references to the labels and windows. The
 * backdrop is created before the windows so that their buttons lie above it, and all three begin
 * at zero scale.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "effects/RotateAnimation.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/AwayReward.h"

namespace qb::content::home {

namespace {
constexpr Vec2 kAwayButton{760, 170};
constexpr Vec2 kWindow{1000, 1100};
constexpr Vec2 kDuration{560, 130};
// The position in this list is the number handed to SetButton, so the order must agree with the
// durations that AwayReward uses. The loop below runs over exactly five entries.
constexpr const char* kDurations[] = {"Away.30m", "Away.1h", "Away.3h", "Away.6h", "Away.12h"};

Object& buildChoiceWindow(World& w, Object& canvas, AwayReward& away) {
    Object& window = w.create("QuitReword.leavingwindow", &canvas);
    addPicture(w, window, "panel_l", kWindow);
    addText(w, window, "Away.ChoiceHeading", "Away.Choose", {0, 430}, kHeadingSize, kHeading);
    addText(w, window, "Away.ChoiceHint", "Away.Hint", {0, 330}, kSmallSize, kDim);
    // The buttons stand at y = 190, 40, -110, -260 and -410; being 130 high, they leave gaps of
    // 20.
    for (int i = 0; i < 5; ++i)
        addKeyButton(w, window, indexed("QuitReword.SetButton", i), {0, 190 - i * 150.0f}, "button_rect", kDuration,
                     kDurations[i], handler(away, &AwayReward::SetButton, i));
    addKeyButton(w, window, "QuitReword.leavingwindow.CloseWindow", {420, 480}, "button_small", {110, 90}, "Common.Close",
                 handler(away, &AwayReward::CloseWindow), kTextSize);
    return window;
}

Object& buildCollectWindow(World& w, Object& canvas, AwayReward& away) {
    Object& window = w.create("QuitReword.Getwindow", &canvas);
    addPicture(w, window, "panel_l", kWindow);
    addText(w, window, "Away.ReadyHeading", "Away.Back", {0, 430}, kHeadingSize, kHeading);
    addIcon(w, window, "icon_coin", {-200, 220}, 120);
    away.getcointxt = Ref<Label>(addLabel(w, window, "QuitReword.getcointxt", "0", {60, 220}, 96, kText));
    Object& bonus = addKeyButton(w, window, "QuitReword.RewordGetButton", {0, 20}, "button_rect", {560, 150},
                                 "Away.Double", handler(away, &AwayReward::RewordGetButton));
    // A child of the bonus button with the button's own size, so it covers picture and caption
    // alike and follows the button.
    Object& mask = w.create("QuitReword.Mask", &bonus);
    addPanel(mask, {560, 150}, Color::rgb(0x000000, 170));
    addText(w, mask, "Away.Taken", "Away.Taken", {0, 0}, kSmallSize, Color::rgb(0xc0c0c0));
    away.Mask = ObjRef(mask);
    addKeyButton(w, window, "QuitReword.GetButton", {0, -200}, "button_rect", {560, 150}, "Away.Collect",
                 handler(away, &AwayReward::GetButton));
    addKeyButton(w, window, "QuitReword.Getwindow.CloseWindow", {420, 480}, "button_small", {110, 90}, "Common.Close",
                 handler(away, &AwayReward::CloseWindow), kTextSize);
    return window;
}

}  // namespace

void buildAwayReward(World& w, Object& canvas, Vec2 buttonAt) {
    Object& holder = w.create("QuitReword", &canvas);
    auto& away = holder.add<AwayReward>();
    Object& open = addPushButton(w, canvas, "QuitReword.OpenWindow", buttonAt, kAwayButton,
                                 handler(away, &AwayReward::OpenWindow));
    addPicture(w, open, "panel_m", kAwayButton);
    // The hourglass turns over now and then while the heroes wait at home.
    auto& flip = addIcon(w, open, "icon_clock", {-300, 0}, 100).add<RotateAnimation>();
    flip.rotate_z = 180;
    flip.animationTime = 2;
    const char* keys[] = {"Away.Idle", "", "Away.Ready"};
    // The three labels share one spot and would overlap, so each starts at zero scale. StatusTxt
    // keeps the order of the keys. A key without a first character skips the text lookup and gives
    // a blank label in the heading colour.
    for (int i = 0; i < 3; ++i) {
        const std::string name = indexed("QuitReword.StatusTxt", i);
        Label& l = keys[i][0] ? addText(w, open, name, keys[i], {40, 0}, kTextSize, kText)
                              : addLabel(w, open, name, "", {40, 0}, 64, kHeading);
        away.StatusTxt[size_t(i)] = Ref<Label>(l);
        l.object().scale = {0, 0, 0};
    }
    // The empty handler makes presses beside the windows end here, without closing anything.
    Object& backdrop = addButton(w, canvas, "QuitReword.QuitPanel", {0, 0}, {kCanvasWidth, kCanvasHeight}, {});
    addPanel(backdrop, {kCanvasWidth, kCanvasHeight}, Color::rgb(0x06040e, 190));
    backdrop.scale = {0, 0, 0};
    away.QuitPanel = ObjRef(backdrop);
    Object& choice = buildChoiceWindow(w, canvas, away);
    Object& collect = buildCollectWindow(w, canvas, away);
    choice.scale = collect.scale = {0, 0, 0};
    away.leavingwindow = ObjRef(choice);
    away.Getwindow = ObjRef(collect);
}

}  // namespace qb::content::home
