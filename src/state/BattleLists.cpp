#include "state/BattleLists.h"

namespace qb {

void BattleLists::destroyBossBullets() {
    for (const ObjRef& b : bossBullets)
        if (Object* o = b.get()) o->destroy();
    bossBullets.clear();
}

}  // namespace qb
