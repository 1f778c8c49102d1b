#include "effects/RotateAnimation.h"

#include <algorithm>

namespace qb {

void RotateAnimation::start() { startSequence("Rotate", turn()); }

Sequence RotateAnimation::turn() {
    // A step of no time would never let the frame end.
    const double every = std::max(0.02, double(animationTime));
    for (;;) {
        object().rotation += rotate_z;
        co_await wait(every);
    }
}

}  // namespace qb
