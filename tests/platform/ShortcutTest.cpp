/*
 * Follows input from key names to actions, from actions to presses and holds per frame, and from a
 * press to the button that answers it. The last tests draw into a recording renderer to see how a
 * held button and a partly filled mask look. Input events show up once a frame begins, so each
 * test sends its events first, begins a frame and only then looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hooks.h"
#include "platform/Keys.h"
#include "platform/PressedLook.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::testing {
namespace {

// A screen of named buttons that log their clicks.
struct Screen {
    World w;
    std::vector<std::string> clicks;

    Button& button(const char* name, Vec2 at, Object* parent = nullptr) {
        Button& b = addButton(w, name, at, parent);
        // The handler keeps this and the bare name pointer, so a Screen must stay where it is and
        // names must outlive it, as string literals do.
        b.onClick = [this, name] { clicks.push_back(name); };
        return b;
    }
    // Runs one frame with the key down and one after its release, so that the next tap of the same
    // action is a new press.
    void tapKey(Action a) {
        w.input().actionDown(a);
        w.frame(1.0 / 30);
        w.input().actionUp(a);
        w.frame(1.0 / 30);
    }
};

TEST(Keys, EveryListedKeyNamesItsAction) {
    // The names mix upper and lower case and include short forms. A name must match as a whole:
    // "Escapee" and the empty name give no action.
    const struct {
        const char* key;
        std::optional<Action> action;
    } cases[] = {
        {"Escape", Action::Pause}, {"esc", Action::Pause},  {"P", Action::Pause},      {"Left", Action::Left},
        {"a", Action::Left},       {"Right", Action::Right}, {"D", Action::Right},     {"Space", Action::Swap},
        {"Return", Action::Confirm}, {"enter", Action::Confirm}, {"Tab", std::nullopt}, {"", std::nullopt},
        {"Escapee", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(actionForKey(c.key), c.action) << c.key;
}

TEST(Actions, APressIsOneFrameEdgeAndHoldingCountsEverySource) {
    Input in;
    in.actionDown(Action::Left);
    in.beginFrame();
    EXPECT_TRUE(in.pressed(Action::Left));
    EXPECT_TRUE(in.held(Action::Left));
    in.actionDown(Action::Left);   // the pad joins the key
    in.beginFrame();
    EXPECT_TRUE(in.pressed(Action::Left)) << "a second source presses again";
    in.actionUp(Action::Left);
    // Two presses less one release leave one source holding, and as no new press came in, the edge
    // is gone.
    in.beginFrame();
    EXPECT_FALSE(in.pressed(Action::Left));
    EXPECT_TRUE(in.held(Action::Left)) << "the other source still holds it";
    in.actionUp(Action::Left);
    in.actionUp(Action::Left);     // an extra release is ignored
    in.beginFrame();
    EXPECT_FALSE(in.held(Action::Left));
    in.actionDown(Action::Right);
    in.beginFrame();
    EXPECT_TRUE(in.held(Action::Right));
}

TEST(Actions, SteeringTakesTheKeysBeforeTheStick) {
    // Both keys together cancel out and leave the stick in charge, so 0.5 stays 0.5. A stick value
    // beyond the range is cut to it: 7 steers as 1.
    const struct {
        bool left, right;
        float stick, steering;
    } cases[] = {
        {false, false, 0, 0},  {true, false, 0, -1},   {false, true, 0.5f, 1}, {true, true, 0.5f, 0.5f},
        {false, false, -0.3f, -0.3f}, {false, false, 7, 1}, {false, false, -7, -1},
    };
    for (const auto& c : cases) {
        // A fresh Input for each case keeps held keys from carrying over.
        Input in;
        if (c.left) in.actionDown(Action::Left);
        if (c.right) in.actionDown(Action::Right);
        in.stick(c.stick);
        in.beginFrame();
        EXPECT_FLOAT_EQ(in.steering(), c.steering) << c.left << c.right << " stick " << c.stick;
    }
}

TEST(Actions, FocusLostIsAnEdgeOnlyWhenTheFocusGoes) {
    Input in;
    // Being told of a focus it has must not count as a loss.
    in.focusChanged(true);
    in.beginFrame();
    EXPECT_FALSE(in.pressed(Action::FocusLost));
    in.focusChanged(false);
    in.beginFrame();
    EXPECT_TRUE(in.pressed(Action::FocusLost));
    in.focusChanged(false);   // still out: no second loss
    in.beginFrame();
    EXPECT_FALSE(in.pressed(Action::FocusLost));
    EXPECT_FALSE(in.focused());
}

TEST(Shortcuts, AKeyPressesTheTopmostShownButtonThatAnswersIt) {
    Screen s;
    s.button("Hud.Pause", {400, 1200}).answer(Action::Pause);
    s.button("Hud.Swap", {400, -400}).answer(Action::Swap);
    Object& layer = s.w.create("Layer");
    // A scale of zero hides the layer, and its buttons then answer no key.
    layer.scale = {0, 0, 0};
    Button& backdrop = s.button("Layer.Backdrop", {0, 0}, &layer);
    backdrop.modal = true;
    // Without a handler the backdrop logs nothing, so its only effect here is to block what lies
    // beneath it.
    backdrop.onClick = {};
    s.button("Layer.Resume", {0, 0}, &layer).answer(Action::Pause).answer(Action::Confirm);

    s.tapKey(Action::Pause);
    s.tapKey(Action::Confirm);   // no shown button answers it
    s.tapKey(Action::Swap);
    layer.scale = {1, 1, 1};     // a window opens over the HUD
    s.tapKey(Action::Pause);
    s.tapKey(Action::Swap);      // the backdrop keeps it from the swap button
    s.tapKey(Action::Confirm);
    // Six taps give four clicks: the first Confirm finds no shown button and the second Swap is
    // stopped by the backdrop. Resume comes twice, once for Pause and once for Confirm.
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Hud.Pause", "Hud.Swap", "Layer.Resume", "Layer.Resume"}));
}

TEST(Shortcuts, AHeldKeyPressesOnce) {
    Screen s;
    s.button("Hud.Swap", {0, 0}).answer(Action::Swap);
    s.w.input().actionDown(Action::Swap);
    // The key is not released between the five frames, so only the first of them has a press edge.
    for (int i = 0; i < 5; ++i) s.w.frame(1.0 / 30);
    EXPECT_EQ(s.clicks.size(), 1u);
}

// Records what reaches the backend.
struct Recorder : Renderer {
    // Sprites and rectangles go into both lists in drawing order, so equal indices belong to the
    // same draw. Text is left out.
    std::vector<Placement> places;
    std::vector<Color> tints;
    void beginFrame(Color) override {}
    void drawSprite(int, const Placement& p, Color tint) override {
        places.push_back(p);
        tints.push_back(tint);
    }
    void fillRect(const Placement& p, Color c) override {
        places.push_back(p);
        tints.push_back(c);
    }
    void drawText(const TextDraw&) override {}
    void endFrame() override {}
    bool captureTo(const std::string&) override { return true; }
};

TEST(PressedLook, AButtonHeldDownDrawsLowerAndDarkerUntilThePointerLeavesIt) {
    Screen s;
    Button& b = s.button("Hud.Swap", {100, 300});
    // The face is a child of the button, so the test also shows that the pressed look reaches what
    // hangs below the button.
    Panel& face = s.w.create("Hud.Swap.Face", &b.object()).add<Panel>();
    face.size = {200, 100};
    face.color = Color::rgb(0xc0c0c0);
    // Each call draws the world into a new Recorder, so the three snapshots do not mix.
    auto drawn = [&] {
        Recorder r;
        s.w.draw(r);
        return r;
    };
    Recorder up = drawn();
    s.w.input().pointerDown({100, 300});
    s.w.frame(1.0 / 30);
    Recorder held = drawn();
    s.w.input().pointerMove({600, 300});   // dragged off: a release there would not click
    s.w.frame(1.0 / 30);
    Recorder off = drawn();
    // The face is the one thing drawn, so index 0 is the face in each snapshot.
    ASSERT_EQ(up.places.size(), 1u);
    ASSERT_EQ(held.places.size(), 1u);
    // The y axis points up, so lower means a smaller y.
    EXPECT_FLOAT_EQ(held.places[0].center.y, up.places[0].center.y - PressedLook::kDepth);
    EXPECT_LT(held.tints[0].r, up.tints[0].r);
    // The alpha stays the same: the face gets darker, not more transparent.
    EXPECT_EQ(held.tints[0].a, up.tints[0].a);
    EXPECT_FLOAT_EQ(off.places[0].center.y, up.places[0].center.y);
    EXPECT_EQ(off.tints[0], up.tints[0]);
}

TEST(FillMasks, AShapedCoverDrawsTheShapesTopPartInsteadOfARectangle) {
    World w;
    Sprite disc = w.sprites().add("disc", Image(4, 4, 0xffffffff));
    Object& o = w.create("Cover");
    auto& mask = o.add<FillMask>();
    mask.size = {100, 100};
    mask.shape = disc;
    // The kept part hangs from the mask's top edge. A fill of 0.25 on a height of 100 keeps 25
    // units, from 50 down to 25, with the centre at 37.5. A fill of 2 counts as 1.
    const struct {
        float fill;
        size_t draws;
        float keepTop, height, centerY;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 100, 0}, {0.25f, 1, 0.25f, 25, 37.5f}, {2, 1, 1, 100, 0}};
    for (const auto& c : cases) {
        mask.fillAmount = c.fill;
        Recorder r;
        mask.draw(r);
        ASSERT_EQ(r.places.size(), c.draws) << c.fill;
        // A fill of zero draws nothing, so there is no placement to look at.
        if (!c.draws) continue;
        EXPECT_FLOAT_EQ(r.places[0].keepTop, c.keepTop) << c.fill;
        EXPECT_FLOAT_EQ(r.places[0].size.y, c.height) << c.fill;
        EXPECT_FLOAT_EQ(r.places[0].center.y, c.centerY) << c.fill;
    }
}

}  // namespace
}  // namespace qb::testing
