/*
 * Picks the receiving hero on contact and pays that same hero in GetCoin, before parking the orb.
 */
#include "drops/DropEXP.h"

#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"

namespace qb {

void DropEXP::onTrigger(Object& other) {
    if (Get) return;
    GetChara = game().heroes.front;
    // Swaps 0 and 1.
    if (game().heroes.fallShowing) GetChara = 1 - GetChara;
    if (other.hasTag("GetCoin") || other.hasTag("GetCoin1")) TotchCollision(GetChara);
}

void DropEXP::GetCoin() {
    PlayerStatus::GetEXP(GetChara, EXPNum);
    park();
}

}  // namespace qb
