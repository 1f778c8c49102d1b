/*
 * Runs one sequence from start that shows the sprites in order and wraps to the first after the
 * last: three sprites give 0, 1, 2, 0.
 */
#include "enemies/ObjectAnimation.h"

namespace qb {

void ObjectAnimation::start() { startSequence("Animation", Animation()); }

Sequence ObjectAnimation::Animation() {
    if (AnimationSprite.empty()) co_return;   // nothing to loop
    for (size_t i = 0;; ++i) {
        if (i >= AnimationSprite.size()) i = 0;
        if (Picture* p = images.get()) p->show(AnimationSprite[i]);
        co_await wait(AnimationSpeed);
    }
}

}  // namespace qb
