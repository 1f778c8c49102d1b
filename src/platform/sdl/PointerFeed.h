#pragma once
#include <SDL.h>

#include "platform/Input.h"
#include "platform/sdl/Letterbox.h"

namespace qb {

// Turns SDL's mouse and touch events into the world's one primary pointer, in canvas units.
// A touch also arrives as mouse events (which == SDL_TOUCH_MOUSEID): those are dropped, or every
// tap would count twice; of the fingers, only the first one down counts until it lifts.
class PointerFeed {
public:
    // `window`: the canvas's letterbox in window coordinates (those of mouse events). Returns
    // false when the event is not about the pointer.
    bool handle(const SDL_Event& e, const Letterbox& window, Input& input);

private:
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace qb
