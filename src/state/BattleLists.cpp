/*
 * Clears, recycles and pre-sizes the battle's object lists.
 */
#include "state/BattleLists.h"

namespace qb {

void BattleLists::destroyBossBullets() {
    // A handle whose object is already gone gives null and is skipped.
    for (const ObjRef& b : bossBullets)
        if (Object* o = b.get()) o->destroy();
    bossBullets.clear();
}

void BattleLists::parked(const Object& o) {
    // The pools are asked in turn until one takes the object back; an object that none takes is
    // left alone.
    for (ObjectPool* pool : {&expDrops, &coinDrops, &gemDrops, &scorePopups, &sparks[0], &sparks[1], &sparks[2], &explosions})
        if (pool->release(o)) return;
}

void BattleLists::reserve(size_t objects) {
    // Boss bullets stay listed, dead or alive, until the boss falls.
    bossBullets.reserve(4 * objects);
    monsters.reserve(objects);
    for (ObjectPool* p : {&expDrops, &coinDrops, &gemDrops, &scorePopups, &sparks[0], &sparks[1], &sparks[2], &explosions})
        p->reserve(objects);
}

}  // namespace qb
