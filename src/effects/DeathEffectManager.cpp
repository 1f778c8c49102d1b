#include "effects/DeathEffectManager.h"

#include "effects/DeathEffect.h"
#include "effects/EffectPool.h"
#include "platform/World.h"

namespace qb {


void DeathEffectManager::awake() {
    game().battle.explosions.clear();
    game().battle.explosionTemplate = world().findTemplate(kPath);
}

// The pools go with the battle scene that made them: outside a battle they count nothing.
DeathEffectManager::~DeathEffectManager() {
    game().battle.explosionTemplate = nullptr;
    game().battle.explosions.clear();
}

void DeathEffectManager::EffectStart(Vec3 posi) {
    if (Object* o = takeEffect(session(World::current()).battle.explosions, session(World::current()).battle.explosionTemplate, posi))
        if (auto* explosion = o->get<qb::DeathEffect>()) explosion->StartEffect();
}

}  // namespace qb
