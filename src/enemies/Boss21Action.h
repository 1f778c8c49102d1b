#pragma once
#include "enemies/BossAction.h"

namespace qb {

class Boss21Action : public BossAction {
public:
    QB_COMPONENT(Boss21Action)

    static const BossPattern kPattern;   // attack 1 is its own: legs()

protected:
    const BossPattern& pattern() const override { return kPattern; }
    Sequence attack(int n) override;

private:
    Sequence legs();
};

}  // namespace qb
