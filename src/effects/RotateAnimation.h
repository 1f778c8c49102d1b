#pragma once
#include "platform/Sequence.h"
#include "state/GameSession.h"

namespace qb {

// Turns its object by a step every `animationTime` seconds, for as long as it lives. The runtime
// turns pictures in their plane only, so the step is about the axis out of the screen.
class RotateAnimation : public GameComponent {
public:
    QB_COMPONENT(RotateAnimation)
    float rotate_z = 0;           // degrees per step, counterclockwise
    float animationTime = 1;      // seconds between steps

    void start() override;

private:
    Sequence turn();
};

}  // namespace qb
