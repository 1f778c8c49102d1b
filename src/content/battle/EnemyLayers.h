#pragma once

namespace qb::content {

// Trigger layers of the battle field; the Battle scene's physics table says which meet.
enum BattleLayer : int {
    kLayerHero = 1,
    kLayerHeroBullet,
    kLayerPickup,
    kLayerMonster,
    kLayerEnemyBullet,
    kLayerDrop,
};

}  // namespace qb::content
