/*
 * Plays scripted mouse and touch events through a PointerFeed and compares the pointer after each
 * one. Every step is one event followed by beginFrame, so pressed and released last a single step,
 * while down and the position carry on into the next. Expected positions are in canvas units, with
 * the origin at the centre and y up.
 */
#include "platform/sdl/PointerFeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb {
namespace {

// Motion and button events are different members of the SDL_Event union, so the position must go
// into the member that the type selects.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not as pixels like the mouse's.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Step {
    SDL_Event event;
    bool pressed, down, released;
    Vec2 position;
};

// A window of 1000 x 1000: the canvas is 462.05 wide in the middle, 268.97 from either side.
void play(const char* name, const std::vector<Step>& steps) {
    Letterbox box = Letterbox::fit(1000, 1000);
    PointerFeed feed;
    Input input;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        feed.handle(s.event, box, input);
        input.beginFrame();
        const Pointer& p = input.pointer();
        SCOPED_TRACE(std::string(name) + " step " + std::to_string(i));
        EXPECT_EQ(p.pressed, s.pressed);
        EXPECT_EQ(p.down, s.down);
        EXPECT_EQ(p.released, s.released);
        // The canvas's 2688 units of height fill 1000 pixels, so a pixel is 2.688 units and 1.5
        // allows about half a pixel of rounding.
        EXPECT_NEAR(p.position.x, s.position.x, 1.5);
        EXPECT_NEAR(p.position.y, s.position.y, 1.5);
    }
}

TEST(PointerFeed, MouseMapsThroughTheLetterbox) {
    // Pixel 269 is 231 left of the middle, and 231 x 2.688 is about 621, the canvas's left edge.
    play("mouse", {
        {mouse(SDL_MOUSEBUTTONDOWN, 500, 500), true, true, false, {0, 0}},
        {mouse(SDL_MOUSEMOTION, 269, 0), false, true, false, {-621, 1344}},
        {mouse(SDL_MOUSEBUTTONUP, 731, 1000), false, false, true, {621, -1344}},
    });
}

TEST(PointerFeed, TouchCountsOnceAndOnlyTheFirstFinger) {
    // Height 0.25 is pixel 250, which is 250 above the middle: 250 x 2.688 = 672 units up.
    play("touch", {
        {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), true, true, false, {0, 672}},
        // The same touch again as mouse events: ignored.
        {mouse(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID), false, true, false, {0, 672}},
        {mouse(SDL_MOUSEBUTTONUP, 500, 250, SDL_TOUCH_MOUSEID), false, true, false, {0, 672}},
        // A second finger neither moves nor lifts the pointer.
        {finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), false, true, false, {0, 672}},
        {finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), false, true, false, {0, 672}},
        {finger(SDL_FINGERUP, 8, 0.8f, 0.8f), false, true, false, {0, 672}},
        {finger(SDL_FINGERMOTION, 7, 0.6155f, 0.75f), false, true, false, {310.5f, -672}},
        {finger(SDL_FINGERUP, 7, 0.6155f, 0.75f), false, false, true, {310.5f, -672}},
        // Now the other finger may lead.
        {finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), true, true, false, {0, 0}},
    });
}

}  // namespace
}  // namespace qb
