/*
 * Decides whom an enemy's touch can fell. Bullets and contact attackers ask standingFrontHero,
 * then pass its result to fellFrontHero; touchHero leaves the verdict to the hero.
 */
#include "enemies/HeroContact.h"

#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Object.h"
#include "state/GameSession.h"

namespace qb {

HeroAnimation* standingFrontHero(Object& other) {
    const int front = session(World::current()).heroes.front;
    const bool isFront = (other.hasTag("Player") && front == 0) || (other.hasTag("Player1") && front == 1);
    if (!isFront || !session(World::current()).heroes.alive[size_t(front)]) return nullptr;
    return other.get<HeroAnimation>();
}

void fellFrontHero(HeroAnimation& hero) {
    // The flag is chosen by the front index, not by `hero`, so callers must pass the current front
    // hero.
    session(World::current()).heroes.alive[size_t(session(World::current()).heroes.front)] = false;
    hero.Death();
}

void touchHero(Object& other) {
    if (!other.hasTag("Player") && !other.hasTag("Player1")) return;
    if (auto* hero = other.get<HeroAnimation>()) hero->DirectAttack();
}

}  // namespace qb
