#include "enemies/HeroContact.h"

#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/Object.h"
#include "state/GameSession.h"

namespace qb {

PlayerAnimation* standingFrontHero(Object& other) {
    const int front = session(World::current()).heroes.front;
    const bool isFront = (other.hasTag("Player") && front == 0) || (other.hasTag("Player1") && front == 1);
    if (!isFront || !session(World::current()).heroes.alive[size_t(front)]) return nullptr;
    return other.get<PlayerAnimation>();
}

void fellFrontHero(PlayerAnimation& hero) {
    session(World::current()).heroes.alive[size_t(session(World::current()).heroes.front)] = false;
    hero.Death();
}

void touchHero(Object& other) {
    if (!other.hasTag("Player") && !other.hasTag("Player1")) return;
    if (auto* hero = other.get<PlayerAnimation>()) hero->DirectAttack();
}

}  // namespace qb
