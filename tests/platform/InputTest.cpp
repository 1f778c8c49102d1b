/*
 * Drives buttons and a slider through the world's input as a pointer would. Each test sends
 * pointer events, runs frames, then checks click counters, recorded pointer positions or slider
 * values. Together they settle which button gets a press, when its handler runs and what a drag
 * still sees.
 */
#include <gtest/gtest.h>

#include "Hooks.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

struct Screen {
    World w;
    int clicks = 0;

    Button& button(const char* name, Vec2 at, Object* parent = nullptr) { return addButton(w, name, at, parent); }
    void down(Vec2 p) { w.input().pointerDown(p); }
    void up(Vec2 p) { w.input().pointerUp(p); }
    void frame() { w.frame(1.0 / 30); }
};

struct PressCase {
    const char* what;
    // Offsets from the button's centre. The button is 200 x 100, so (30, -20) lies within its half
    // extents of 100 and 50, and (0, 300) lies outside.
    Vec2 downAt, upAt;
    // True sends the release before any frame has seen the press.
    bool sameFrame;
    int clicks;
};

class Presses : public ::testing::TestWithParam<PressCase> {};

TEST_P(Presses, AHandlerRunsWhenAPressBegunOnTheButtonEndsOnIt) {
    const PressCase c = GetParam();
    Screen s;
    s.button("PauseWindow.OpenPause", {400, 1200}).onClick = [&] { ++s.clicks; };
    Vec2 at = s.w.findButton("PauseWindow.OpenPause")->object().worldPosition();
    s.down(at + c.downAt);
    if (!c.sameFrame) {
        s.frame();
        s.w.input().pointerMove(at + c.upAt);
        s.frame();
    }
    s.up(at + c.upAt);
    s.frame();
    s.frame();
    EXPECT_EQ(s.clicks, c.clicks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Presses,
                         ::testing::Values(PressCase{"down and up on it", {0, 0}, {30, -20}, false, 1},
                                           PressCase{"tap within one frame", {0, 0}, {0, 0}, true, 1},
                                           PressCase{"dragged off before release", {0, 0}, {0, 300}, false, 0},
                                           PressCase{"pressed elsewhere, released on it", {0, 300}, {0, 0}, false, 0}));

TEST(Buttons, APressOnAButtonStillReachesTheDrag) {
    Screen s;
    s.button("TotchChange.Change", {0, -1000}).onClick = [&] { ++s.clicks; };
    std::vector<Vec2> drag;
    bool pressSeen = false;
    auto& hero = s.w.create("Hero").add<Hooks>();
    hero.onUpdate = [&](Hooks& self) {
        const Pointer& p = self.world().input().pointer();
        if (p.pressed) pressSeen = true;
        if (p.down) drag.push_back(p.position);
    };
    s.down({0, -1000});
    s.frame();
    s.w.input().pointerMove({60, -1000});
    s.frame();
    // x = 60 is still within the button's half width of 100, so this release must count as a click
    // although the pointer moved.
    s.up({60, -1000});
    s.frame();
    EXPECT_TRUE(pressSeen);
    // At least two, which leaves open whether the release frame also reports the pointer as down.
    ASSERT_GE(drag.size(), 2u);
    EXPECT_EQ(drag.front(), (Vec2{0, -1000}));
    EXPECT_EQ(drag[1], (Vec2{60, -1000}));
    EXPECT_EQ(s.clicks, 1);
}

TEST(Buttons, ThePressGoesToTheTopmostButtonInDrawingOrder) {
    Screen s;
    int under = 0, over = 0;
    Object& window = s.w.create("ResultWindow");
    s.button("ResaultWindow.Retry", {0, 0}, &window).onClick = [&] { ++over; };
    s.button("GameManager.Pause", {0, 0}).onClick = [&] { ++under; };
    window.setSiblingIndex(1);   // made first, but drawn last: it covers the pause button
    s.down({0, 0});
    s.up({0, 0});
    s.frame();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // The button is a child of the window, so the zero scale reaches it too and leaves no area to
    // hit.
    window.scale = {0, 0, 0};   // hidden: the press falls through to what is drawn beneath
    s.down({0, 0});
    s.up({0, 0});
    s.frame();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST(Buttons, AHandlerMayReplaceItsOwnHandler) {
    Screen s;
    std::vector<std::string> calls;
    Button& b = s.button("Shop.Buy", {0, 0});
    // Assigning onClick here replaces the closure that is running. Its captures must outlive the
    // call, because label is read after the assignment. The text is too long to be stored inside
    // the string object, so the label owns heap memory that an early destruction would free.
    b.onClick = [&calls, &b, label = std::string("first handler, long enough for the heap")] {
        b.onClick = [&calls, &b, label = std::string("second handler, also on the heap")] {
            calls.push_back(label);
            (void)b;
        };
        calls.push_back(label);   // still the first handler's own capture
    };
    // The first tap runs the original handler, which installs the second; the second tap runs that
    // one.
    for (int i = 0; i < 2; ++i) {
        s.down({0, 0});
        s.up({0, 0});
        s.frame();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first handler, long enough for the heap",
                                               "second handler, also on the heap"}));
}

TEST(Sliders, PressingAndDraggingSetTheValue) {
    Screen s;
    Object& o = s.w.create("BGMSlider");
    Slider& slider = o.add<Slider>();
    slider.name = "AudioManager.BGMSlider";
    slider.size = {400, 40};
    int changes = 0;
    slider.onValueChanged = [&] { ++changes; };
    Slider* found = s.w.findSlider("AudioManager.BGMSlider");
    ASSERT_EQ(found, &slider);
    // pointFor gives the point that selects a value, so the test does not depend on the layout of
    // the track.
    s.down(slider.pointFor(0.25f));
    s.frame();
    EXPECT_NEAR(slider.value, 0.25f, 1e-4);
    s.w.input().pointerMove(slider.pointFor(0.75f));
    s.frame();
    EXPECT_NEAR(slider.value, 0.75f, 1e-4);
    s.up(slider.pointFor(0.75f));
    s.frame();
    // One change for the press and one for the drag; releasing at the value already set reports
    // none.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace qb::testing
