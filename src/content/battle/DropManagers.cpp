#include "content/battle/BattleParts.h"
#include "drops/DropMaker.h"
#include "platform/World.h"

namespace qb::content {

// The drops' pools live on the battle canvas, where the drops fall.
void buildDropManagers(World& w, Object& battleCanvas) {
    w.create("ExpCoinManager", &battleCanvas).add<DropMaker>();
}

}  // namespace qb::content
