#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "drops/ExpCoinManager.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace qb::content {

// The drops' pools live on the battle canvas, where the drops fall.
void buildDropManagers(World& w, Object& battleCanvas) {
    w.physics().allow(kLayerDrop, kLayerPickup);
    w.create("ExpCoinManager", &battleCanvas).add<ExpCoinManager>();
}

}  // namespace qb::content
