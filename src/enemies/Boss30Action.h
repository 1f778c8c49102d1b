/*
 * Gives BossAction this boss's table and overrides ownAttack(), which runs when the Shot::Own
 * entry is chosen.
 */
#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss30Action : public BossAction {
public:
    QB_COMPONENT(Boss30Action)

    static const BossPattern kPattern;

protected:
    const BossPattern& pattern() const override { return kPattern; }
    Sequence ownAttack() override;   // placements
};

}  // namespace qb
