#pragma once
#include "enemies/TreasureChest.h"
#include "state/Damageable.h"

namespace qb {

// A treasure chest left by a defeated monster: it falls, opens under fire and releases coins or
// a gem.
class ObjectHP : public TreasureChest, public Damageable {
public:
    QB_COMPONENT(ObjectHP)

    float UnderLine = -1104;      // at or below: lost

    static constexpr float kFallPerStep = 6;
    static constexpr float kLostY = 3000;
    static constexpr float kRestingFromY = 2000;   // at or above: parked, it no longer falls

    void awake() override;
    void fixedUpdate() override;
    void Damage(int damage) override { TreasureChest::Damage(damage); }
};

}  // namespace qb
