#include "enemies/ObjectHP.h"


namespace qb {

// 2, 4, 6, 8 hits in the four stages.
void ObjectHP::awake() { setUp(2 * game().run.stage + 2); }

void ObjectHP::fixedUpdate() {
    if (!Alive) return;   // an opening chest stands still
    Vec3& p = object().position;
    if (p.y >= kRestingFromY) return;
    p.y -= kFallPerStep;
    if (p.y <= UnderLine) p = {0, kLostY, 0};   // lost: it rests there, inert, until the scene ends
}

}  // namespace qb
