#include "effects/DeathEffectManager.h"

#include "effects/DeathEffect.h"
#include "effects/EffectPool.h"
#include "platform/World.h"

namespace qb {


void DeathEffectManager::awake() {
    game().battle.explosions.clear();
    game().battle.explosionTemplate = world().findTemplate(kPath);
}

// Handles and templates must not outlive their world: a later world could reuse the slots.
DeathEffectManager::~DeathEffectManager() {
    game().battle.explosionTemplate = nullptr;
    game().battle.explosions.clear();
}

void DeathEffectManager::EffectStart(Vec3 posi) {
    if (Object* o = takeEffect(session(World::current()).battle.explosions, session(World::current()).battle.explosionTemplate, posi))
        if (auto* explosion = o->get<qb::DeathEffect>()) explosion->StartEffect();
}

}  // namespace qb
