#pragma once

namespace qb {
class SpriteBank;
}

namespace qb::art {

// Each set registers its pictures by name; names are listed beside each function's definition.
void registerHeroArt(SpriteBank& bank);        // heroes in four costumes, portraits
void registerDropArt(SpriteBank& bank);        // coins, orbs, gems, pop-up digits
void registerEffectArt(SpriteBank& bank);      // sparks, explosions, summon circle, warning sign
void registerUiArt(SpriteBank& bank);          // panels, buttons, gauges, title logo
void registerMonsterArt(SpriteBank& bank);     // stage monsters, mimic, fairy, chests
void registerBossArt(SpriteBank& bank);        // bosses
void registerBulletArt(SpriteBank& bank);      // hero and enemy bullets
void registerBackgroundArt(SpriteBank& bank);  // the four stage backgrounds
void registerHomeArt(SpriteBank& bank);        // home icons and tutorial pages (after the heroes)

// Every set above, once per bank.
void registerAllArt(SpriteBank& bank);

}  // namespace qb::art
