#include "heroes/HeroBullet.h"

#include <cmath>

#include "effects/HitEffectManager.h"
#include "heroes/HeroGun.h"
#include "heroes/HeroLevels.h"
#include "platform/Physics.h"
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

// A bullet frees itself by flying off the field, which no one tells its stock: one this physics
// step may carry past the parking row or a side goes back now, and the stock takes it once its
// own rule agrees.
void HeroBullet::fixedUpdate() {
    if (!body_) body_ = Ref<Body>(object().get<Body>());
    const Vec2 v = body_ ? body_->velocity : Vec2{};
    const float reach = (std::fabs(v.x) + std::fabs(v.y)) * float(Physics::kStep) + 1;
    const Vec3& p = object().position;
    if (p.y + reach >= HeroGun::kFreeY || std::fabs(p.x) + reach >= HeroGun::kFreeX) backToStock();
}

void HeroBullet::backToStock() {
    if (HeroGun* g = gun.get()) (frontStock ? g->Frontbulletstock : g->Backbulletstock).release(object());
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
    backToStock();
}

}  // namespace qb
