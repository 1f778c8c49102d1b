#include "enemies/HitEffectManager.h"

#include "enemies/EffectPool.h"
#include "enemies/HitEffect.h"
#include "platform/World.h"

namespace qb {

std::array<const Template*, 3> HitEffectManager::HitEffect{};
std::vector<ObjRef> HitEffectManager::HitList;
std::vector<ObjRef> HitEffectManager::HitList1;
std::vector<ObjRef> HitEffectManager::HitList2;

// The pools' objects belong to the battle scene: a new scene starts them empty. The templates
// are looked up again for every scene, so none outlives the world it came from.
void HitEffectManager::awake() {
    HitList.clear();
    HitList1.clear();
    HitList2.clear();
    for (size_t i = 0; i < kPaths.size(); ++i) HitEffect[i] = world().findTemplate(kPaths[i]);
}

// Handles and templates must not outlive their world: a later world could reuse the slots.
HitEffectManager::~HitEffectManager() {
    HitEffect = {};
    HitList.clear();
    HitList1.clear();
    HitList2.clear();
}

void HitEffectManager::EffectStart(Vec3 posi) { start(HitList, 0, posi); }
void HitEffectManager::EffectStart1(Vec3 posi) { start(HitList1, 1, posi); }
void HitEffectManager::EffectStart2(Vec3 posi) { start(HitList2, 2, posi); }

void HitEffectManager::start(std::vector<ObjRef>& pool, size_t look, Vec3 posi) {
    if (Object* o = takeEffect(pool, HitEffect[look], posi))
        if (auto* spark = o->get<qb::HitEffect>()) spark->StartEffect();
}

}  // namespace qb
