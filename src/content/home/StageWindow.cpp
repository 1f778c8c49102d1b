/*
 * Builds the stage window: four stage buttons, each with its best score and a lock over it, and
 * three tutorial buttons below. A stage button carries its own StageClick, which knows the stage
 * number and the lock. The score labels and the tutorial presses belong to the HomeManager passed
 * in, so that has to exist first.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "flow/StageClick.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/HomeManager.h"

namespace qb::content::home {

namespace {
constexpr Vec2 kStageButton{940, 196};
// The stages stand at y = 390, 168, -54 and -276; with buttons 196 high, 26 is left between them.
constexpr float kFirstStageY = 390, kStageStep = 222;
constexpr float kTutorialY = -545;
constexpr Vec2 kTutorialButton{330, 110};
constexpr const char* kStageNames[] = {"Home.Stage0", "Home.Stage1", "Home.Stage2", "Home.Stage3"};
constexpr const char* kTutorials[] = {"Home.Tutorial0", "Home.Tutorial1", "Home.Tutorial2"};
}  // namespace

// The four stages with their best scores; a stage not yet open wears its lock.
Object& buildStageWindow(World& w, Object& area, HomeManager& home) {
    Object& window = addFramedWindow(w, area, "Home.StageWindow", "Home.Tab.Stage");
    for (int stage = 0; stage < 4; ++stage) {
        const std::string name = "StageClick[" + std::to_string(stage) + "].Click";
        // The button starts without an action, because its handler needs the StageClick that can
        // only be added once the button exists. It is set at the end of the loop.
        Object& button = addPushButton(w, window, name, {0, kFirstStageY - stage * kStageStep}, kStageButton, {});
        addPicture(w, button, "panel_m", kStageButton);
        addText(w, button, "StageClick.Label", kStageNames[stage], {-150, 20}, 64, kText);
        addText(w, button, "StageClick.HiLabel", "Home.Best", {230, 40}, kSmallSize, kDim);
        Label& best = addLabel(w, button, indexed("HomeManager.HiScoreText", stage), "0", {230, -20}, kTextSize,
                               kHeading);
        home.HiScoreText[size_t(stage)] = Ref<Label>(best);
        Object& mask = w.create("StageClick[" + std::to_string(stage) + "].Mask", &button);
        // The lock's panel stays 12 inside each edge, 916 by 172, so the button's frame still
        // shows around it.
        addPanel(mask, {kStageButton.x - 24, kStageButton.y - 24}, Color::rgb(0x06040e, 236));
        addIcon(w, mask, "icon_lock", {-250, 0}, 96);
        addText(w, mask, "StageClick.Lock", "Home.Locked", {40, 0}, 56, Color::rgb(0xc0c0c0));
        auto& click = button.add<StageClick>();
        click.stagenum = stage;
        click.Mask = mask;
        button.get<Button>()->onClick = handler(click, &StageClick::Click);
    }
    addText(w, window, "Home.TutorialHeading", "Home.TutorialHeading", {0, kTutorialY + 95}, kSmallSize, kDim);
    // t - 1 centres the three buttons at x = -350, 0 and 350, 20 apart. The same t picks the
    // caption and is passed to OpenTutrial.
    for (int t = 0; t < 3; ++t)
        addKeyButton(w, window, indexed("HomeManager.OpenTutrial", t), {(t - 1) * 350.0f, kTutorialY}, "button_rect",
                     kTutorialButton, kTutorials[t], handler(home, &HomeManager::OpenTutrial, t), kSmallSize);
    return window;
}

}  // namespace qb::content::home
