#include "effects/EffectPool.h"

#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {

Object* takeEffect(std::vector<ObjRef>& pool, const Template* t, Vec3 posi) {
    for (const ObjRef& ref : pool) {
        Object* o = ref.get();
        if (o && o->position.y >= kEffectParkY) {
            o->position = posi;
            return o;
        }
    }
    World& w = World::current();
    Object* canvas = session(w).battle.canvas.get();
    if (!canvas || !t) return nullptr;
    Object& o = w.instantiate(*t, canvas, posi);
    o.position = posi;
    pool.emplace_back(o);
    return &o;
}

}  // namespace qb
