#pragma once
#include "drops/FlyingDrop.h"

namespace qb {

// A coin: falls, flies into the hero whose pickup zone it touched, and adds to the run's coins.
class CoinDrop : public FlyingDrop {
public:
    QB_COMPONENT_AS(CoinDrop, DropCoin)

    int CoinNum = 0;

    void onTrigger(Object& other) override;
    void GetCoin() override;

protected:
    Vec3 flightScale() const override { return {0.8f, 0.8f, 0.8f}; }
};

}  // namespace qb
