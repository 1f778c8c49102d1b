/*
 * Supplies this boss's table through pattern() and, in ownAttack(), the sequence run for its
 * Shot::Own entry.
 */
#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss21Action : public BossAction {
public:
    QB_COMPONENT(Boss21Action)

    static const BossPattern kPattern;

protected:
    const BossPattern& pattern() const override { return kPattern; }
    Sequence ownAttack() override;   // legs
};

}  // namespace qb
