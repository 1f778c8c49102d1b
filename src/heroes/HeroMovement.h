#pragma once
#include "state/GameSession.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

// Moves a hero sideways by the drag's displacement (anywhere on the screen) and lets a fallen hero
// sink out of the field. Both heroes carry one, so they move together.
class HeroMovement : public GameComponent {
public:
    QB_COMPONENT_AS(HeroMovement, PlayerController)

    Vec3 playerPos;   // the hero's local position when the press began
    Vec3 mousePos;    // the pointer's point when the press began
    Vec2 LimitMoveRight{550, 550};
    Vec2 LimitMoveLeft{-550, -550};
    int Charanum = 0;

    // The two rows of the formation, battle-canvas y.

    // Keys and the stick move the heroes as a steady drag would: canvas units per real second.
    static constexpr float kSteerSpeed = 1200;
    static constexpr float kSinkPerStep = 6;
    static constexpr float kSinkFloor = -1200;

    void update() override;
    void fixedUpdate() override;
    void PlayerControl();

private:
    Vec3 pointerPoint() const;
    float withinLimits(float x) const;
};

}  // namespace qb
