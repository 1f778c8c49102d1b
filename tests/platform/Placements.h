#pragma once
#include "platform/Renderer.h"

namespace qb::testing {

// A placement for direct renderer calls in the backend tests.
inline Placement at(Vec2 center, Vec2 size, float rotation = 0, bool flipX = false) {
    Placement p;
    p.center = center;
    p.size = size;
    p.rotation = rotation;
    p.flipX = flipX;
    return p;
}

}  // namespace qb::testing
