#pragma once
#include "drops/FlyingDrop.h"

namespace qb {

// An experience orb: whichever zone touches it, it goes to the front hero (to the other one while
// a fall is being shown).
class ExpOrbDrop : public FlyingDrop {
public:
    QB_COMPONENT_AS(ExpOrbDrop, DropEXP)

    int EXPNum = 0;
    int GetChara = 0;

    void onTrigger(Object& other) override;
    void GetCoin() override;

protected:
    Vec3 flightScale() const override { return {0, 0, 0}; }
};

}  // namespace qb
