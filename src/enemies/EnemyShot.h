#pragma once
#include "platform/Math.h"

namespace qb {

class Object;
struct Template;

// The battle field every enemy lives on: |x| <= 621 and |y| <= 1344, bounds included.
constexpr float kFieldHalfWidth = 621, kFieldHalfHeight = 1344;
inline bool insideField(Vec3 p) {
    return p.x >= -kFieldHalfWidth && p.x <= kFieldHalfWidth && p.y >= -kFieldHalfHeight && p.y <= kFieldHalfHeight;
}

// The live battle manager's canvas, the parent of every enemy object; nullptr outside a battle.
Object* battleCanvas();

// A bullet from `t` under the battle canvas at `posi`, flying at `v` (canvas units per second),
// its picture turned to `rotationBase` minus its heading. nullptr when there is no battle canvas.
Object* fireBullet(const Template& t, Vec3 posi, Vec2 v, float rotationBase);

// The vector (0, -1) turned counterclockwise by `deg`: straight down at 0.
inline Vec2 downTurned(float deg) { return upTurned(deg) * -1.0f; }

}  // namespace qb
