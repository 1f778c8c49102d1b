/*
 * Lowers the gem each physics step and, on contact with a pickup zone, counts it and parks it.
 */
#include "drops/DropMaseki.h"


namespace qb {

void DropMaseki::fixedUpdate() { DropFall::step(object(), UnderLine); }

void DropMaseki::onTrigger(Object& other) {
    if (!other.hasTag("GetCoin") && !other.hasTag("GetCoin1")) return;
    game().events.gemsCollected.emit(MasekiNum);
    object().position = DropFall::kPark;
}

}  // namespace qb
