/*
 * Shows two frames for 0.05 seconds each, then parks the spark on the row that marks it free,
 * about 0.1 seconds after the start.
 */
#include "effects/HitEffect.h"

#include "effects/EffectPool.h"

namespace qb {

void HitEffect::StartEffect() { startSequence("StartEffect", play()); }

Sequence HitEffect::play() {
    show(0);
    co_await wait(0.05);
    show(1);
    co_await wait(0.05);
    object().position = {0, kEffectParkY, 0};
    game().battle.parked(object());
}

void HitEffect::show(size_t frame) {
    if (Picture* p = image.get(); p && frame < images.size()) p->show(images[frame]);
}

}  // namespace qb
