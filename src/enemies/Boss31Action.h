/*
 * Hands BossAction a table that also sets its own waits between attacks.
 */
#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss31Action : public BossAction {
public:
    QB_COMPONENT(Boss31Action)

    static const BossPattern kPattern;

protected:
    const BossPattern& pattern() const override { return kPattern; }
};

}  // namespace qb
