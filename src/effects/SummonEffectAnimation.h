#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Signal.h"
#include "platform/Tween.h"

namespace qb {

// The magic circle that announces a summoned monster: grows in spinning, shrinks, parks.
class SummonEffectAnimation : public GameComponent {
public:
    QB_COMPONENT(SummonEffectAnimation)

    static constexpr float kParkY = 1242;   // the stage script's pool counts it free from here

    Signal<const Object&> parked;   // its owner's pool may take it again

    void start() override;
    void ReStart();

private:
    Sequence Animation();
    TweenHandle spin_;
};

}  // namespace qb
