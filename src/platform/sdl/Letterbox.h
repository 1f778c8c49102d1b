#pragma once
#include "platform/Math.h"

namespace qb {

// Where the canvas (1242 x 2688 units) sits in a window: the largest rectangle of its shape,
// centred, with bars on the other sides. Pixels are counted from the window's top left, y down.
struct Letterbox {
    float scale = 1;            // pixels per canvas unit
    float left = 0, top = 0;    // the canvas's top left corner
    float width = 0, height = 0;
    float windowWidth = 0, windowHeight = 0;

    static Letterbox fit(float windowWidth, float windowHeight);
    Vec2 toCanvas(Vec2 pixel) const;
    Vec2 toPixels(Vec2 canvas) const;
};

}  // namespace qb
