#include "heroes/HeroBullet.h"

#include "effects/HitEffectManager.h"
#include "heroes/HeroLevels.h"
#include "state/Damageable.h"

namespace qb {

bool HeroBullet::damageOf(int kind, int& damage) {
    if (kind < 0 || kind > 3) return false;
    const size_t h = size_t(kind / 2);
    const bool front = kind % 2 == 0;
    const GameSession& s = session(World::current());
    const int upgrade = front ? s.progress.frontAttack[h] : s.progress.backAttack[h];
    const int costume = front ? s.heroes.costumeFrontAttack[h] : s.heroes.costumeBackAttack[h];
    damage = s.heroes.level[h] + upgrade + costume - 1;
    return true;
}

void HeroBullet::onTrigger(Object& other) {
    const std::string& tag = other.tag();
    if (tag == "Player1" || tag == "Player" || tag == "GetCoin" || tag == "GetCoin1" || tag == "Untagged") return;
    const bool known = damageOf(bulletkind, ATK);
    if (tag == "Monster" || tag == "SummonMonster")
        if (auto* hp = other.get<Damageable>()) hp->Damage(ATK);
    // Boss parts only stop bullets; the spark then shows at the parking row, off the field.
    if (tag == "Boss") object().position = kPark;
    if (known) {
        const Vec3 posi = object().position + kSparkOffset;
        switch (bulletkind) {
            case 1: HitEffectManager::EffectStart2(posi); break;
            case 3: HitEffectManager::EffectStart1(posi); break;
            default: HitEffectManager::EffectStart(posi); break;
        }
    }
    // A chest loses one point per bullet, whatever the bullet's strength.
    if (tag == "Tresure")
        if (auto* hp = other.get<Damageable>()) hp->Damage(1);
    object().position = kPark;
}

}  // namespace qb
