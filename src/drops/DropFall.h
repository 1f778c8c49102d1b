#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

// Where drops wait for reuse, and how they fall.
struct DropFall {
    static constexpr Vec3 kPark{0, 3000, 0};
    static constexpr float kFreeFromY = 2000;   // the pools take drops at or above this row
    static constexpr float kPerStep = 6;        // per physics step, not per second
    static constexpr float kUnderLine = -1104;

    static bool parked(const Object& o) { return o.position.y >= kFreeFromY; }

    // One physics step of falling; a drop at or below its line is lost and parked. True when it
    // parked in this step.
    static bool step(Object& o, float underLine) {
        if (parked(o)) return false;
        o.position.y -= kPerStep;
        if (o.position.y > underLine) return false;
        o.position = kPark;
        return true;
    }
};

}  // namespace qb
