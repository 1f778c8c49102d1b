#include "enemies/DeathEffectManager.h"

#include "enemies/DeathEffect.h"
#include "enemies/EffectPool.h"
#include "platform/World.h"

namespace qb {

const Template* DeathEffectManager::DeathEffect = nullptr;
std::vector<ObjRef> DeathEffectManager::EffectList;

void DeathEffectManager::awake() {
    EffectList.clear();
    DeathEffect = world().findTemplate(kPath);
}

// Handles and templates must not outlive their world: a later world could reuse the slots.
DeathEffectManager::~DeathEffectManager() {
    DeathEffect = nullptr;
    EffectList.clear();
}

void DeathEffectManager::EffectStart(Vec3 posi) {
    if (Object* o = takeEffect(EffectList, DeathEffect, posi))
        if (auto* explosion = o->get<qb::DeathEffect>()) explosion->StartEffect();
}

}  // namespace qb
