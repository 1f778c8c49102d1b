#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ObjectPool.h"

namespace qb {

struct Template;

// A pool of effect objects: one is free once it has parked itself at y >= kEffectParkY.
constexpr float kEffectParkY = 1500;

// The lowest parked effect of `pool`, moved to `posi`; else a new one from `t` under the
// battle canvas, appended to the pool. nullptr when neither is possible (no battle, no template).
Object* takeEffect(ObjectPool& pool, const Template* t, Vec3 posi);

}  // namespace qb
