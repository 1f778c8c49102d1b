#include "enemies/DirectAttack.h"

#include <algorithm>
#include <cstdio>

#include "enemies/HeroContact.h"

namespace qb {

void DirectAttack::onTrigger(Object& other) {
    HeroAnimation* hero = standingFrontHero(other);
    if (!hero) return;
    std::fputs("死\n", stderr);
    fellFrontHero(*hero);
    std::erase(game().battle.monsters, ObjRef(object()));
    object().destroy();
}

}  // namespace qb
