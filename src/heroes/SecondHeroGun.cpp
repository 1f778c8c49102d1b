#include "heroes/SecondHeroGun.h"

#include "heroes/ChargedBoltEffect.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace qb {
namespace {

// Fans spreading up to 16 degrees either side; the fourth and fifth levels add side rows.
constexpr GunShot kVolley1[] = {{0, 0}, {8, 0}, {-8, 0}};
constexpr GunShot kVolley2[] = {{4, 0}, {-4, 0}, {8, 0}, {-8, 0}};
constexpr GunShot kVolley3[] = {{0, 0}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}};
constexpr GunShot kVolley4[] = {{0, 30}, {0, -30}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}};
constexpr GunShot kVolley5[] = {{0, 60}, {0, 0}, {0, -60}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}};

void setVelocity(Object& bullet, Vec2 v) {
    if (auto* body = bullet.get<Body>()) body->velocity = v;
}

void charge(Object& bullet) {
    if (auto* effect = bullet.get<ChargedBoltEffect>()) effect->StartAnimation();
}

}  // namespace

const GunData SecondHeroGun::kData{
    .hero = 1,
    .frontBase = 0.6f,
    .backBase = 0.5f,
    .frontSpeed = 1200,
    .volleys = {kVolley1, kVolley2, kVolley3, kVolley4, kVolley5},
    .backSpeed = 1500,
    .backSpread = 100,
    .backSpreadTurns = false,
    .freeAtSides = false,
};

SecondHeroGun::SecondHeroGun() : HeroGun(kData) {}

// A charging bolt stands below the parking row, so it is never taken twice; a new one joins the
// pool only when it launches.
void SecondHeroGun::BackFindBullet(float q, Vec2 vec, Vec3 posi) {
    if (Object* b = Backbulletstock.take([this](const Object& o) { return isFree(o); })) {
        startSequence("ReCycling", ReCycling(ObjRef(*b), q, vec, posi));
        return;
    }
    startSequence("shotMakeAnimation", shotMakeAnimation(q, vec, posi));
}

Sequence SecondHeroGun::ReCycling(ObjRef bullet, float q, Vec2 vec, Vec3 posi) {
    if (Object* b = bullet.get()) {
        b->position = posi;
        b->rotation = q;
        setVelocity(*b, {0, 0});
        charge(*b);
    }
    co_await wait(kCharge);
    if (Object* b = bullet.get()) setVelocity(*b, vec);
}

Sequence SecondHeroGun::shotMakeAnimation(float q, Vec2 vec, Vec3 posi) {
    if (!Backbulletprefab) co_return;
    ObjRef bullet = createBullet(*Backbulletprefab, false, q, posi);
    charge(*bullet);
    co_await wait(kCharge);
    if (Object* b = bullet.get()) {
        setVelocity(*b, vec);
        Backbulletstock.add(*b);
    }
}

}  // namespace qb
