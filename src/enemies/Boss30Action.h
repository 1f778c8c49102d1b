#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss30Action : public BossAction {
public:
    QB_COMPONENT(Boss30Action)

    static const BossPattern kPattern;   // attack 1 is its own: placements()

protected:
    const BossPattern& pattern() const override { return kPattern; }
    Sequence attack(int n) override;

private:
    Sequence placements();
};

}  // namespace qb
