/*
 * Sends made-up SDL key events, then those of a virtual gamepad, through a KeyFeed into an Input
 * and checks the actions that come out. Events are handled first, then beginFrame is called, and
 * only then are pressed, held and steering read for that frame. One feed and one input last
 * through a whole test, so a key or button left down carries over into the later steps.
 */
#include "platform/sdl/KeyFeed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace qb {
namespace {

// The event starts zeroed, so fields not set here, such as the scancode and modifiers, stay 0.
SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(KeyFeed, KeysHoldTheirActionsOnceWhateverTheRepeats) {
    KeyFeed feed;
    Input in;
    EXPECT_TRUE(feed.handle(key(SDL_KEYDOWN, SDLK_RIGHT), in));
    EXPECT_TRUE(feed.handle(key(SDL_KEYDOWN, SDLK_RIGHT, true), in));   // held: the system repeats it
    in.beginFrame();
    EXPECT_TRUE(in.pressed(Action::Right));
    // D is a second key for Right, so the action has two holders and must outlast the arrow's
    // release. Had the repeat above counted as a press, there would be three holds against two
    // releases, and Right would stay held at the end.
    EXPECT_TRUE(feed.handle(key(SDL_KEYDOWN, SDLK_d), in));
    EXPECT_TRUE(feed.handle(key(SDL_KEYUP, SDLK_RIGHT), in));
    in.beginFrame();
    EXPECT_TRUE(in.held(Action::Right)) << "D still holds it";
    EXPECT_TRUE(feed.handle(key(SDL_KEYUP, SDLK_d), in));
    in.beginFrame();
    EXPECT_FALSE(in.held(Action::Right)) << "one release per key, repeats counted once";
    EXPECT_FALSE(feed.handle(key(SDL_KEYDOWN, SDLK_TAB), in)) << "not one of the game's keys";
    const struct {
        SDL_Keycode sym;
        Action action;
    } cases[] = {{SDLK_ESCAPE, Action::Pause}, {SDLK_p, Action::Pause},     {SDLK_LEFT, Action::Left},
                 {SDLK_a, Action::Left},       {SDLK_SPACE, Action::Swap},   {SDLK_RETURN, Action::Confirm},
                 {SDLK_KP_ENTER, Action::Confirm}};
    for (const auto& c : cases) {
        feed.handle(key(SDL_KEYDOWN, c.sym), in);
        in.beginFrame();
        EXPECT_TRUE(in.pressed(c.action)) << SDL_GetKeyName(c.sym);
        // This release has no beginFrame of its own: it shares a frame with the next key's press.
        // P after Escape must therefore still count as a fresh press of Pause, although Pause was
        // held in the frame before.
        feed.handle(key(SDL_KEYUP, c.sym), in);
    }
}

// A virtual gamepad plugged in while the game runs: A swaps (and confirms), Start pauses, the pad
// and the stick steer; pulled out mid-press, it lets go of what it held.
TEST(KeyFeed, AGamepadPluggedInWhileRunningPlaysAndLetsGoWhenPulledOut) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        // The feed's block ends before SDL_Quit, so the feed is destroyed while SDL still runs.
        KeyFeed feed;
        Input in;
        // One turn of a game loop. A virtual button or axis set by the test becomes an event only
        // when SDL updates its joysticks, so the updates come before the queue is emptied.
        auto pump = [&] {
            SDL_Event e;
            SDL_JoystickUpdate();
            SDL_GameControllerUpdate();
            while (SDL_PollEvent(&e)) feed.handle(e, in);
            in.beginFrame();
        };
        pump();
        int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(device);   // the test's own handle to press with
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        pump();

        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
        pump();
        EXPECT_TRUE(in.pressed(Action::Swap));
        EXPECT_TRUE(in.pressed(Action::Confirm));
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
        pump();
        EXPECT_TRUE(in.pressed(Action::Pause));
        EXPECT_FALSE(in.held(Action::Swap));
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 0);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
        pump();
        EXPECT_FLOAT_EQ(in.steering(), -1);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
        // Full travel is 32767, so 16384 is about 0.5.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 16384);
        pump();
        EXPECT_NEAR(in.steering(), 0.5f, 0.01f);
        // About 0.12 of full travel, which must give no steering at all.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 4000);   // resting a little off centre
        pump();
        EXPECT_FLOAT_EQ(in.steering(), 0);
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
        pump();
        EXPECT_TRUE(in.held(Action::Right));

        // The test never puts the button or the stick back, so the removal alone has to end both.
        SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(device);
        pump();
        EXPECT_FALSE(in.held(Action::Right)) << "a pad pulled out lets go";
        EXPECT_FLOAT_EQ(in.steering(), 0);
    }
    SDL_Quit();
}

}  // namespace
}  // namespace qb
