/*
 * Plays four frames of 0.1 seconds, then parks the explosion about 0.4 seconds after its start.
 */
#include "effects/DeathEffect.h"

#include "effects/EffectPool.h"

namespace qb {

void DeathEffect::StartEffect() { startSequence("StartMove", StartMove()); }

Sequence DeathEffect::StartMove() {
    for (size_t i = 0; i < kFrames; ++i) {
        // With too few sprites the last picture stays up for the remaining time.
        if (Picture* p = images.get(); p && i < SetSprite.size()) p->show(SetSprite[i]);
        co_await wait(kFrameTime);
    }
    object().position = {0, kEffectParkY, 0};
    game().battle.parked(object());
}

}  // namespace qb
