/*
 * Hands out the first live pooled object resting at or above kEffectParkY, moved to the wanted
 * position; only when none is parked does the pool grow by a new instance.
 */
#include "enemies/EffectPool.h"

#include "enemies/EnemyShot.h"
#include "platform/World.h"

namespace qb {

Object* takeEffect(std::vector<ObjRef>& pool, const Template* t, Vec3 posi) {
    for (const ObjRef& ref : pool) {
        Object* o = ref.get();
        if (o && o->position.y >= kEffectParkY) {
            o->position = posi;
            return o;
        }
    }
    Object* canvas = battleCanvas();
    if (!canvas || !t) return nullptr;
    Object& o = World::current().instantiate(*t, canvas, posi);
    o.position = posi;
    pool.emplace_back(o);
    return &o;
}

}  // namespace qb
