/*
 * Resolves a bullet's contact: onTrigger ignores heroes, pickup zones and untagged objects, has
 * damageOf compute the strike from the session's current levels, passes it to a monster's hit
 * points, shows a spark and parks the bullet at kPark. Parking comes last, as the spark's place is
 * taken from the bullet's position.
 */
#include "heroes/PlayerBullet.h"

#include "enemies/HitEffectManager.h"
#include "enemies/MonsterHP.h"
#include "enemies/ObjectHP.h"
#include "enemies/SummonMonsterHP.h"
#include "heroes/PlayerStatus.h"

namespace qb {

bool PlayerBullet::damageOf(int kind, int& damage) {
    if (kind < 0 || kind > 3) return false;
    const size_t h = size_t(kind / 2);
    const bool front = kind % 2 == 0;
    // Kind 3 is hero 1's back bullet: level 5, upgrade 2 and costume 1 give 5 + 2 + 1 - 1 = 7.
    damage = session(World::current()).heroes.level[h] + (front ? session(World::current()).progress.frontAttack[h] + session(World::current()).heroes.costumeFrontAttack[h] : session(World::current()).progress.backAttack[h] + session(World::current()).heroes.costumeBackAttack[h]) - 1;
    return true;
}

void PlayerBullet::onTrigger(Object& other) {
    const std::string& tag = other.tag();
    if (tag == "Player1" || tag == "Player" || tag == "GetCoin" || tag == "GetCoin1" || tag == "Untagged") return;
    // An unknown kind leaves ATK as it was and shows no spark.
    const bool known = damageOf(bulletkind, ATK);
    if (tag == "Monster")
        if (auto* hp = other.get<MonsterHP>()) hp->Damage(ATK);
    if (tag == "SummonMonster")
        if (auto* hp = other.get<SummonMonsterHP>()) hp->Damage(ATK);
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
        if (auto* hp = other.get<ObjectHP>()) hp->Damage(1);
    object().position = kPark;
}

}  // namespace qb
