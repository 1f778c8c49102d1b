/*
 * Maps the left mouse button, mouse motion and one finger to pointerDown, pointerMove and
 * pointerUp on the Input, with positions converted to canvas units by the given letterbox. The
 * finger's id is kept between events: a finger going down claims the touch pointer, and other
 * fingers are refused until it lifts.
 */
#include "platform/sdl/PointerFeed.h"

namespace qb {

bool PointerFeed::handle(const SDL_Event& e, const Letterbox& window, Input& input) {
    auto mouse = [&](int x, int y) { return window.toCanvas({float(x), float(y)}); };
    // Touch points are normalized to the whole window, bars included.
    auto touch = [&](float x, float y) {
        // In a window 400 wide, a touch at x 0.5 is pixel 200, which toCanvas() can then take like
        // a mouse position.
        return window.toCanvas({x * window.windowWidth, y * window.windowHeight});
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            input.pointerDown(mouse(e.button.x, e.button.y));
        else
            input.pointerUp(mouse(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        // Motion is passed on whether or not a button is held, so the pointer also follows a
        // hovering mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        input.pointerMove(mouse(e.motion.x, e.motion.y));
        return true;
    case SDL_FINGERDOWN:
        if (fingerDown_) return false;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        input.pointerDown(touch(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
        input.pointerMove(touch(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) return false;
        fingerDown_ = false;
        input.pointerUp(touch(e.tfinger.x, e.tfinger.y));
        return true;
    default:
        return false;
    }
}

}  // namespace qb
