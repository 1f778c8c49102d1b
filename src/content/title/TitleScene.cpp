/*
 * Builds the title screen: background and logo first, then the TitleManager component, then the
 * language panel with two language buttons and a start button. The manager exists before the panel
 * because the start button's handler refers to it, and it is given the finished panel at the end.
 * Button handlers hold a Ref and look it up at each press, so a press does nothing once the
 * component is gone. Registering the scene builds nothing by itself; that happens when buildTitle
 * is called with a world.
 */
#include "content/title/TitleScene.h"

#include <string>

#include "content/common/Build.h"
#include "flow/TitleManager.h"
#include "services/LanguageChoice.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {

namespace {

// The two language buttons with the marker over the chosen one.
void buildLanguageButtons(World& w, Object& panel) {
    Object& holder = w.create("ChooseLanguage", &panel);
    holder.position = {0, 40, 0};
    auto& choose = holder.add<LanguageChoice>();
    const char* names[] = {"日本語", "English"};
    // Button 0 stands at x = -150 and button 1 at 150; at 270 wide each, they leave a gap of 30.
    // The index also goes to ChangePosiButton, so the order of names must match what it takes 0
    // and 1 to mean.
    for (int i = 0; i < 2; ++i) {
        std::string name = "ChooseLanguage.ChangePosiButton(" + std::to_string(i) + ")";
        Object& b = addButton(w, holder, name, {i == 0 ? -150.0f : 150.0f, -40}, {270, 160},
                              [c = Ref<LanguageChoice>(&choose), i] {
                                  if (auto* l = c.get()) l->ChangePosiButton(i);
                              });
        addPicture(w, b, "panel_s", {270, 160});
        addLabel(w, b, "ChooseLanguage.Label", names[i], {0, 0}, 52);
    }
    Object& cursor = w.create("ChooseLanguage.Cursor", &holder);
    addPicture(w, cursor, "front_marker", {90, 60});
    // The marker's button framed as well, so the choice reads at a glance; both move together.
    addOutline(w, cursor, "ChooseLanguage.Cursor.Frame", {0, -110}, {270, 160}, 10, Color::rgb(0xf0c060));
    // The frame hangs 110 under the marker and the buttons lie at y = -40, so the marker has to be
    // at y = 70 for the frame to surround one.
    choose.Cursor = cursor;
}

Object& buildLanguagePanel(World& w, Object& canvas, TitleManager& title) {
    Object& panel = w.create("TitleManager.SetLanguage", &canvas);
    panel.position = {0, -300, 0};
    addPicture(w, panel, "panel_l", {980, 900});
    addLabel(w, panel, "SetLanguage.Heading", "言語 / Language", {0, 320}, 64);
    buildLanguageButtons(w, panel);
    // The language choice itself belongs to the options; the start button leaves the title.
    Object& start = addButton(w, panel, "TitleManager.LoadHome", {0, -300}, {560, 150},
                              [t = Ref<TitleManager>(&title)] {
                                  if (auto* m = t.get()) m->LoadHome();
                              });
    start.get<Button>()->answer(Action::Confirm);
    addPicture(w, start, "button_rect", {560, 175});
    addLabel(w, start, "LoadHome.Label", "START", {0, 0}, 72, Color::rgb(0x2a1606));
    return panel;
}

void buildTitle(World& w) {
    buildPersistentServices(w);
    Object& canvas = w.create("UICanvas");
    Object& bg = w.create("Title.Background", &canvas);
    addPicture(w, bg, "bg0", {kCanvasWidth, kCanvasHeight});
    Object& dim = w.create("Title.Dim", &canvas);
    addPanel(dim, {kCanvasWidth, kCanvasHeight}, Color::rgb(0x0a0814, 110));

    Object& logo = w.create("Title.Logo", &canvas);
    logo.position = {0, 700, 0};
    addPicture(w, logo, "title_plate", {1100, 420});
    addLabel(w, logo, "Title.Name", "Quellbarrow", {0, 40}, 128, Color::rgb(0xfff1c9));
    addLabel(w, logo, "Title.Tagline", "クエルバロウ", {0, -110}, 64, Color::rgb(0xf0c060));

    Object& manager = w.create("TitleManager", &canvas);
    auto& title = manager.add<TitleManager>();
    title.SetLanguage = buildLanguagePanel(w, canvas, title);
}

}  // namespace

void registerTitleScene(World& w) { w.registerScene("Title", buildTitle); }

}  // namespace qb::content
