/*
 * Swaps the home screen's two heroes between rows on each press and restarts both guns.
 */
#include "heroes/HomeHeroSwap.h"

#include "heroes/HomeHeroGuns.h"

#include "services/SoundEffects.h"

namespace qb {

void HomeHeroSwap::awake() {
    nowFrontChara = 0;
    setPosi();
}

void HomeHeroSwap::setPosi() {
    for (int h = 0; h < 2; ++h)
        if (Object* o = charaObject[size_t(h)].get()) o->position.y = h == nowFrontChara ? kFrontRow : kBackRow;
}

void HomeHeroSwap::ChangeButton() {
    nowFrontChara = 1 - nowFrontChara;
    setPosi();
    // The guns restart after the flip because ChangeShot asks the swap for its front hero.
    if (HomeFirstHeroGun* g = playerShot.get()) g->HomeChangeShot();
    if (HomeSecondHeroGun* g = PlayerShot1.get()) g->HomeChangeShot();
    SoundEffects::battlese(9);
}

}  // namespace qb
