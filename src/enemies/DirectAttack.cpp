/*
 * Fells the standing front hero on contact, then leaves the battle's monster list before
 * destroying its own object.
 */
#include "enemies/DirectAttack.h"

#include <algorithm>

#include "enemies/HeroContact.h"

namespace qb {

void DirectAttack::onTrigger(Object& other) {
    HeroAnimation* hero = standingFrontHero(other);
    if (!hero) return;
    world().debug("死");
    fellFrontHero(*hero);
    std::erase(game().battle.monsters, ObjRef(object()));
    object().destroy();
}

}  // namespace qb
