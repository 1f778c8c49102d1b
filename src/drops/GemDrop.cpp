/*
 * Lowers the gem until it is lost or touches a pickup zone, and tells the battle each time it has
 * parked.
 */
#include "drops/GemDrop.h"


namespace qb {

void GemDrop::fixedUpdate() {
    if (DropFall::step(object(), UnderLine)) game().battle.parked(object());
}

void GemDrop::onTrigger(Object& other) {
    if (!other.hasTag("GetCoin") && !other.hasTag("GetCoin1")) return;
    game().events.gemsCollected.emit(MasekiNum);
    object().position = DropFall::kPark;
    game().battle.parked(object());
}

}  // namespace qb
