#include "effects/EffectPool.h"

#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {

Object* takeEffect(ObjectPool& pool, const Template* t, Vec3 posi) {
    if (Object* o = pool.firstFree([](const Object& e) { return e.position.y >= kEffectParkY; })) {
        o->position = posi;
        return o;
    }
    World& w = World::current();
    Object* canvas = session(w).battle.canvas.get();
    if (!canvas || !t) return nullptr;
    Object& o = w.instantiate(*t, canvas, posi);
    o.position = posi;
    pool.add(o);
    return &o;
}

}  // namespace qb
