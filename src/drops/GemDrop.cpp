#include "drops/GemDrop.h"


namespace qb {

void GemDrop::fixedUpdate() { DropFall::step(object(), UnderLine); }

void GemDrop::onTrigger(Object& other) {
    if (!other.hasTag("GetCoin") && !other.hasTag("GetCoin1")) return;
    game().events.gemsCollected.emit(MasekiNum);
    object().position = DropFall::kPark;
}

}  // namespace qb
