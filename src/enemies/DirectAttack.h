#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

// A contact attacker: a monster that dies in its attack on the front hero, leaving no score,
// drop or count. On a template it comes before the monster's MonsterAction, so its contact is
// heard first and the monster is gone before MonsterAction's own contact could fell the hero.
class DirectAttack : public GameComponent {
public:
    QB_COMPONENT(DirectAttack)

    void onTrigger(Object& other) override;
};

}  // namespace qb
