/*
 * Gives out a parked effect, or builds one, and settles the pool after the new position is set.
 */
#include "effects/EffectPool.h"

#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {

Object* takeEffect(ObjectPool& pool, const Template* t, Vec3 posi) {
    auto parked = [](const Object& e) { return e.position.y >= kEffectParkY; };
    if (Object* o = pool.take(parked)) {
        o->position = posi;
        pool.settle(*o, parked);
        return o;
    }
    World& w = World::current();
    Object* canvas = session(w).battle.canvas.get();
    // Reached only when nothing was parked, so reuse works even without a canvas or template.
    if (!canvas || !t) return nullptr;
    Object& o = w.instantiate(*t, canvas, posi);
    o.position = posi;
    pool.add(o);
    pool.settle(o, parked);
    return &o;
}

}  // namespace qb
