#include "state/BattleLists.h"

namespace qb {

void BattleLists::destroyBossBullets() {
    for (const ObjRef& b : bossBullets)
        if (Object* o = b.get()) o->destroy();
    bossBullets.clear();
}

void BattleLists::parked(const Object& o) {
    for (ObjectPool* pool : {&expDrops, &coinDrops, &gemDrops, &scorePopups, &sparks[0], &sparks[1], &sparks[2], &explosions})
        if (pool->release(o)) return;
}

}  // namespace qb
