/*
 * Registers a template builder that lays out a full-screen overlay: a framed picture, one text per
 * page stacked in the same place, and two buttons sharing one spot. It hands the picture, sprites,
 * texts and buttons to a Tutorial component on the root, whose handlers the buttons call. Page
 * texts and the end button start at scale zero, so no page text shows until something scales it
 * up.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "content/home/HomeScene.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/Tutorial.h"

namespace qb::content {

namespace {
constexpr Vec2 kFrame{1100, 1500};
constexpr float kPictureY = 250, kTextY = -330, kButtonY = -600;
}  // namespace

// The picture book shown over the home screen and over the very first battle.
void registerTutorialTemplate(World& world) {
    world.registerTemplate("UI/TutrialPrefab", [](World& w, Object* parent) -> Object& {
        using namespace home;
        Object& root = w.create("Tutrial", parent);
        addButton(w, root, "Tutrial.Backdrop", {0, 0}, {kCanvasWidth, kCanvasHeight}, {});   // presses stop here
        addPanel(root, {kCanvasWidth, kCanvasHeight}, Color::rgb(0x06040e, 200));
        Object& frame = w.create("Tutrial.Frame", &root);
        addPicture(w, frame, "panel_xl", kFrame);
        addText(w, frame, "Tutrial.Heading", "Tutorial.Heading", {0, 640}, kHeadingSize, kHeading);
        auto& tutorial = root.add<Tutorial>();
        Object& image = w.create("Tutrial.image", &frame);
        image.position = {0, kPictureY, 0};
        tutorial.image = Ref<Picture>(&image.add<Picture>());
        // Page p takes its sprite and its text key from the same index: p = 0 finds tutorial_page0
        // and Tutorial.Page0.
        for (int p = 0; p < Tutorial::kPages; ++p) {
            tutorial.Tutorialsprite[size_t(p)] = w.sprites().find("tutorial_page" + std::to_string(p));
            Label& l = addText(w, frame, indexed("Tutrial.tutrialtext", p), "Tutorial.Page" + std::to_string(p),
                               {0, kTextY}, kTextSize, kText);
            l.boxWidth = kFrame.x - 160;
            l.object().scale = {0, 0, 0};
            tutorial.tutrialtext[size_t(p)] = ObjRef(l.object());
        }
        Object& next = addKeyButton(w, frame, "Tutrial.NextButton", {0, kButtonY}, "button_rect", {420, 130},
                                    "Tutorial.Next", handler(tutorial, &Tutorial::NextButton));
        Object& end = addKeyButton(w, frame, "Tutrial.EndButton", {0, kButtonY}, "button_rect", {420, 130},
                                   "Tutorial.End", handler(tutorial, &Tutorial::EndButton));
        // Enter turns the page as a tap does, so a keyboard player is never held by a tutorial.
        for (Object* b : {&next, &end}) b->get<Button>()->answer(Action::Confirm);
        tutorial.Button = {ObjRef(next), ObjRef(end)};
        // Both buttons stand at the same place, so one of them has to start hidden.
        end.scale = {0, 0, 0};
        return root;
    });
}

}  // namespace qb::content
