/*
 * Turns SDL keyboard and controller events into actionDown, actionUp and stick calls on the given
 * Input. Held keys, and held actions per pad, are remembered between events, so repeated presses
 * and unmatched releases change nothing. Pads are opened and closed as their device events arrive,
 * so handle() must receive those too. The destructor closes the pads before it stops the
 * controller subsystem.
 */
#include "platform/sdl/KeyFeed.h"

#include <algorithm>
#include <iostream>

#include "platform/Keys.h"

namespace qb {
namespace {

// A stick's rest rarely reads exactly 0: below a quarter of its travel counts as centred.
constexpr float kDeadZone = 0.25f;

// A button may stand for several actions, which handle() tracks one by one; an unmapped button
// gives an empty list and changes nothing.
std::vector<Action> padActions(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return {Action::Swap, Action::Confirm};
    case SDL_CONTROLLER_BUTTON_START: return {Action::Pause};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return {Action::Left};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return {Action::Right};
    default: return {};
    }
}

}  // namespace

KeyFeed::KeyFeed() {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) std::cerr << "quellbarrow: no gamepad support (" << SDL_GetError() << "), keys and mouse only\n";
    // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events too.
}

KeyFeed::~KeyFeed() {
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

KeyFeed::Pad* KeyFeed::find(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void KeyFeed::open(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts the opens of a controller, so closing the duplicate leaves the pad already in the
    // list open.
    if (find(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    pads_.push_back({c, id, {}});
}

void KeyFeed::close(SDL_JoystickID id, Input& input) {
    Pad* p = find(id);
    if (!p) return;
    // No release events will follow from a pad that has gone, so its held actions are let go and
    // the stick centred here, or they would stay on.
    for (Action a : p->held) input.actionUp(a);
    input.stick(0);
    SDL_GameControllerClose(p->controller);
    pads_.erase(pads_.begin() + (p - pads_.data()));
}

bool KeyFeed::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        auto action = actionForKey(SDL_GetKeyName(e.key.keysym.sym));
        if (!action) return false;
        // Looked up by key code, not by action, so two keys for the same action each send their
        // own down and up.
        auto held = std::find(keysHeld_.begin(), keysHeld_.end(), e.key.keysym.sym);
        if (e.type == SDL_KEYDOWN && held == keysHeld_.end()) {
            keysHeld_.push_back(e.key.keysym.sym);
            input.actionDown(*action);
        } else if (e.type == SDL_KEYUP && held != keysHeld_.end()) {
            keysHeld_.erase(held);
            input.actionUp(*action);
        }
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, while the other controller events carry
        // the instance id that find() compares.
        open(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(e.cdevice.which, input);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* p = find(e.cbutton.which);
        if (!p) return false;
        for (Action a : padActions(e.cbutton.button)) {
            auto held = std::find(p->held.begin(), p->held.end(), a);
            if (e.type == SDL_CONTROLLERBUTTONDOWN && held == p->held.end()) {
                p->held.push_back(a);
                input.actionDown(a);
            } else if (e.type == SDL_CONTROLLERBUTTONUP && held != p->held.end()) {
                p->held.erase(held);
                input.actionUp(a);
            }
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX || !find(e.caxis.which)) return false;
        {
            // Scales the axis to about -1 to 1. A value of 8000 gives about 0.24 and reads as 0,
            // while 9000 gives about 0.27 and is passed on as it is.
            float x = e.caxis.value / 32767.0f;
            input.stick(std::abs(x) < kDeadZone ? 0 : x);
        }
        return true;
    default:
        return false;
    }
}

}  // namespace qb
