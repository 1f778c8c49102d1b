/*
 * Fits the canvas into a window and converts points both ways between pixels, with y down, and
 * canvas units, with y up from the canvas's centre.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

#include "platform/World.h"

namespace qb {

Letterbox Letterbox::fit(float windowWidth, float windowHeight) {
    Letterbox b;
    b.windowWidth = windowWidth;
    b.windowHeight = windowHeight;
    // The tighter side decides: a 1242 x 1344 window gives 0.5, so the canvas is 621 wide with
    // left at 310.5. The floor keeps toCanvas() from dividing by zero in an empty window.
    b.scale = std::max(1e-4f, std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight));
    b.width = kCanvasWidth * b.scale;
    b.height = kCanvasHeight * b.scale;
    b.left = (windowWidth - b.width) / 2;
    b.top = (windowHeight - b.height) / 2;
    return b;
}

Vec2 Letterbox::toCanvas(Vec2 pixel) const {
    return {(pixel.x - left) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (pixel.y - top) / scale};
}

Vec2 Letterbox::toPixels(Vec2 canvas) const {
    return {left + (canvas.x + kCanvasWidth / 2) * scale, top + (kCanvasHeight / 2 - canvas.y) * scale};
}

}  // namespace qb
