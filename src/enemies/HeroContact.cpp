#include "enemies/HeroContact.h"

#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/Object.h"

namespace qb {

PlayerAnimation* standingFrontHero(Object& other) {
    const int front = TotchChange::nowFrontChara;
    const bool isFront = (other.hasTag("Player") && front == 0) || (other.hasTag("Player1") && front == 1);
    if (!isFront || !PlayerStatus::PlayerAlive[size_t(front)]) return nullptr;
    return other.get<PlayerAnimation>();
}

void fellFrontHero(PlayerAnimation& hero) {
    PlayerStatus::PlayerAlive[size_t(TotchChange::nowFrontChara)] = false;
    hero.Death();
}

void touchHero(Object& other) {
    if (!other.hasTag("Player") && !other.hasTag("Player1")) return;
    if (auto* hero = other.get<PlayerAnimation>()) hero->DirectAttack();
}

}  // namespace qb
