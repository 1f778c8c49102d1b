#include "effects/HitEffectManager.h"

#include "effects/EffectPool.h"
#include "effects/HitEffect.h"
#include "platform/World.h"

namespace qb {


// The pools' objects belong to the battle scene: a new scene starts them empty. The templates
// are looked up again for every scene.
void HitEffectManager::awake() {
    game().battle.sparks[0].clear();
    game().battle.sparks[1].clear();
    game().battle.sparks[2].clear();
    for (size_t i = 0; i < kPaths.size(); ++i) game().battle.sparkTemplates[i] = world().findTemplate(kPaths[i]);
}

// The pools go with the battle scene that made them: outside a battle they count nothing.
HitEffectManager::~HitEffectManager() {
    game().battle.sparkTemplates = {};
    game().battle.sparks[0].clear();
    game().battle.sparks[1].clear();
    game().battle.sparks[2].clear();
}

void HitEffectManager::EffectStart(Vec3 posi) { start(0, posi); }
void HitEffectManager::EffectStart1(Vec3 posi) { start(1, posi); }
void HitEffectManager::EffectStart2(Vec3 posi) { start(2, posi); }

void HitEffectManager::start(size_t look, Vec3 posi) {
    BattleLists& battle = session(World::current()).battle;
    if (Object* o = takeEffect(battle.sparks[look], battle.sparkTemplates[look], posi))
        if (auto* spark = o->get<qb::HitEffect>()) spark->StartEffect();
}

}  // namespace qb
