/*
 * Plugs this boss's attack table into the shared BossAction loop through pattern().
 */
#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss10Action : public BossAction {
public:
    QB_COMPONENT(Boss10Action)

    static const BossPattern kPattern;

protected:
    const BossPattern& pattern() const override { return kPattern; }
};

}  // namespace qb
