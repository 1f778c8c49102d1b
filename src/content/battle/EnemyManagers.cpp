#include "content/battle/BattleParts.h"
#include "effects/DeathEffectManager.h"
#include "effects/HitEffectManager.h"
#include "platform/World.h"

namespace qb::content {

// The effect pools' owners; their effects become children of the battle canvas.
void buildEnemyManagers(World& w, Object& battleCanvas) {
    w.create("HitEffectManager", &battleCanvas).add<HitEffectManager>();
    w.create("DeathEffectManager", &battleCanvas).add<DeathEffectManager>();
}

}  // namespace qb::content
