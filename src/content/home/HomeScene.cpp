#include "content/home/HomeScene.h"

#include <string>

#include "content/common/Build.h"
#include "flow/ScreenCover.h"
#include "flow/StageClick.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/HomeManager.h"

namespace qb::content {

namespace {

// The stage buttons on the home screen's background; the rest of the home screen builds on this.
void buildHome(World& w) {
    buildPersistentServices(w);
    w.create("HomeManager").add<HomeManager>();
    Object& canvas = w.create("UICanvas");
    Object& bg = w.create("Home.Background", &canvas);
    addPicture(w, bg, "bg0", {kCanvasWidth, kCanvasHeight});
    addLabel(w, canvas, "Home.Heading", "Quellbarrow", {0, 1000}, 120, Color::rgb(0xfff1c9));
    for (int stage = 0; stage < 4; ++stage) {
        std::string name = "StageClick[" + std::to_string(stage) + "].Click";
        Vec2 at{0, 400.0f - stage * 260.0f};
        Object& button = addButton(w, canvas, name, at, {760, 200}, {});
        addPanel(button, {760, 200}, Color::rgb(0x2e5a88));
        addLabel(w, button, "StageClick.Label", "STAGE " + std::to_string(stage + 1), {0, 0}, 72);
        Object& mask = w.create("StageClick.Mask", &button);
        addPanel(mask, {760, 200}, Color::rgb(0x000000, 170));
        addLabel(w, mask, "StageClick.Lock", "LOCKED", {0, 0}, 56, Color::rgb(0xc0c0c0));
        auto& click = button.add<StageClick>();
        click.stagenum = stage;
        click.Mask = mask;
        button.get<Button>()->onClick = [c = Ref<StageClick>(&click)] {
            if (auto* s = c.get()) s->Click();
        };
    }
    if (auto* fade = World::current().instance<ScreenCover>()) fade->FadeOut(0.5);
}

}  // namespace

void registerHomeScene(World& w) { w.registerScene("Home", buildHome); }

}  // namespace qb::content
