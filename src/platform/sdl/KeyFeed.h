#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Input.h"

namespace qb {

// Turns the keyboard and game controllers (SDL's game controller API, plugged in or out while
// the game runs) into the world's actions: the keys of platform/Keys.h; on a pad the stick or
// the pad steers, A swaps (and presses a window's main button), Start pauses.
class KeyFeed {
public:
    KeyFeed();
    ~KeyFeed();
    KeyFeed(const KeyFeed&) = delete;
    KeyFeed& operator=(const KeyFeed&) = delete;

    // Returns false when the event is not about keys or pads.
    bool handle(const SDL_Event& e, Input& input);

private:
    struct Pad {
        SDL_GameController* controller;
        SDL_JoystickID id;
        std::vector<Action> held;   // released for it when the pad goes away mid-press
    };
    void open(int deviceIndex);
    void close(SDL_JoystickID id, Input& input);
    Pad* find(SDL_JoystickID id);

    bool ready_ = false;
    std::vector<Pad> pads_;
    std::vector<SDL_Keycode> keysHeld_;   // a key counts once, however long it repeats
};

}  // namespace qb
