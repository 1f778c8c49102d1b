/*
 * Fills a sprite bank by running each art set's registration in turn.
 */
#include "content/art/Art.h"

#include "platform/Sprites.h"

namespace qb::art {

void registerAllArt(SpriteBank& bank) {
    // Any sprite already present counts as a filled bank.
    if (bank.size() > 0) return;
    registerHeroArt(bank);
    registerDropArt(bank);
    registerEffectArt(bank);
    registerUiArt(bank);
    registerMonsterArt(bank);
    registerBossArt(bank);
    registerBulletArt(bank);
    registerBackgroundArt(bank);
    registerHomeArt(bank);
}

}  // namespace qb::art
