#include "heroes/ChargedBoltEffect.h"

namespace qb {

// The gun usually restarts the charge before this runs; one animation at a time is enough.
void ChargedBoltEffect::start() {
    if (!sequenceRunning("Animation")) startSequence("Animation", Animation());
}

void ChargedBoltEffect::StartAnimation() {
    stopSequence("Animation");
    show(0);
    startSequence("Animation", Animation());
}

void ChargedBoltEffect::show(size_t frame) {
    if (Picture* p = images.get(); p && frame < AnimationSprite.size()) p->setSprite(AnimationSprite[frame]);
}

Sequence ChargedBoltEffect::Animation() {
    for (size_t f = 0; f < AnimationSprite.size(); ++f) {
        show(f);
        co_await wait(AnimationSpeed);
    }
    for (size_t f = kLoopFrom;; f = f == kLoopTo ? kLoopFrom : f + 1) {
        show(f);
        co_await wait(AnimationSpeed);
    }
}

}  // namespace qb
