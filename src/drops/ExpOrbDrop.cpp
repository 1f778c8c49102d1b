/*
 * Picks the receiving hero on contact; GetCoin later pays that hero, even if the front hero has
 * changed during the flight.
 */
#include "drops/ExpOrbDrop.h"

#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"

namespace qb {

void ExpOrbDrop::onTrigger(Object& other) {
    if (Get) return;
    GetChara = game().heroes.front;
    if (game().heroes.fallShowing) GetChara = 1 - GetChara;
    if (other.hasTag("GetCoin") || other.hasTag("GetCoin1")) TotchCollision(GetChara);
}

void ExpOrbDrop::GetCoin() {
    HeroLevels::GetEXP(GetChara, EXPNum);
    park();
}

}  // namespace qb
