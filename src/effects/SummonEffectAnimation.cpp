#include "effects/SummonEffectAnimation.h"

#include "platform/World.h"

namespace qb {

void SummonEffectAnimation::start() { ReStart(); }

void SummonEffectAnimation::ReStart() {
    // A circle reused within the last 0.5 s of its spin would be turned by two tweens at once.
    world().tweens().stop(spin_);
    stopSequence("Animation");
    object().scale = {0, 0, 0};
    startSequence("Animation", Animation());
}

Sequence SummonEffectAnimation::Animation() {
    Tweens& tw = world().tweens();
    tw.scaleTo(object(), {1, 1, 1}, 0.5);
    spin_ = tw.rotateTo(object(), 360, 1.3);
    co_await wait(0.5);
    tw.scaleTo(object(), {0, 0, 0}, 0.3);
    co_await wait(0.3);
    object().position = {0, kParkY, 0};   // the spin runs on for 0.5 s
    parked.emit(object());
}

}  // namespace qb
