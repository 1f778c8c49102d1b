#pragma once
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// A treasure chest: it falls, opens under fire and releases coins or a gem.
class ObjectHP : public Component {
public:
    QB_COMPONENT(ObjectHP)

    int HP = 0;
    int COIN = 5;
    bool Alive = true;
    bool isBossTresure = false;   // true: a gem; false: coins
    Ref<Picture> image;
    std::vector<Sprite> OpenSprite;
    float UnderLine = -1104;      // at or below: lost

    static constexpr float kFallPerStep = 6;
    static constexpr float kLostY = 3000;
    static constexpr float kRestingFromY = 2000;   // at or above: parked, it no longer falls
    static constexpr double kOpenFrameTime = 0.05;

    void awake() override;
    void fixedUpdate() override;
    void Damage(int damage);

private:
    Sequence DeathEffect();
    void MakeCoin();
    void MakeMaseki();
};

}  // namespace qb
