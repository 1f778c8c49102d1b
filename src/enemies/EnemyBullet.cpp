#include "enemies/EnemyBullet.h"

#include "enemies/HeroContact.h"

namespace qb {

// The bottom line is the only bound: a bullet that leaves at a side flies on until it crosses it.
void EnemyBullet::update() {
    if (object().position.y <= kBottomLine) object().destroy();
}

// The back hero, a fallen front hero and everything else: the bullet passes and flies on.
void EnemyBullet::onTrigger(Object& other) {
    HeroAnimation* hero = standingFrontHero(other);
    if (!hero) return;
    fellFrontHero(*hero);
    object().destroy();
}

}  // namespace qb
