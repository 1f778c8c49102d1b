#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

// A plain mover: shifts its object by a fixed step every physics step while Move is on, and
// removes the object once it has left the field.
class MoveOnly : public GameComponent {
public:
    QB_COMPONENT(MoveOnly)

    bool Move = false;
    float MoveSpeedX = 0;   // subtracted from x every physics step
    float MoveSpeedY = 0;   // subtracted from y every physics step: positive moves down

    void fixedUpdate() override;
    void update() override;
    bool CheckPosition() const;
};

}  // namespace qb
