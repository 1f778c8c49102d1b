#include "heroes/HeroGun.h"

#include <cmath>

#include "heroes/HeroBullet.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "services/SoundEffects.h"

namespace qb {

// Upgrades bought on the home screen reach the next battle: the intervals are read once here.
// The pools get room for a full volley's worth of bullets in flight, so they do not grow in play.
void HeroGun::start() {
    readIntervals();
    Frontbulletstock.reserve(kPoolRoom);
    Backbulletstock.reserve(kPoolRoom);
}

void HeroGun::readIntervals() {
    const size_t h = size_t(data_.hero);
    atkspeed = data_.frontBase + float(game().progress.frontSpeed[h]) * kSpeedStep;
    magicspeed = data_.backBase + float(game().progress.backSpeed[h]) * kSpeedStep;
}

void HeroGun::StartShot() { ChangeShot(); }

void HeroGun::ChangeShot() {
    const int front = frontHero();
    if (front != 0 && front != 1) return;
    EndShot();
    if (front == data_.hero) startSequence("AutoShotFront", AutoShotFront());
    else startSequence("AutoShotBack", AutoShotBack());
}

void HeroGun::EndShot() {
    stopSequence("AutoShotFront");
    stopSequence("AutoShotBack");
}

bool HeroGun::isFree(const Object& bullet) const {
    const Vec3& p = bullet.position;
    return p.y >= kFreeY || (data_.freeAtSides && (p.x >= kFreeX || p.x <= -kFreeX));
}

Object* HeroGun::canvas() const {
    if (Object* c = game().battle.canvas.get()) return c;
    return object().parent();
}

Object& HeroGun::createBullet(const Template& t, bool front, float q, Vec3 posi) {
    Object& b = world().instantiate(t, canvas(), posi, q);
    b.position = posi;
    if (auto* bullet = b.get<HeroBullet>()) {
        bullet->gun = Ref<HeroGun>(this);
        bullet->frontStock = front;
    }
    return b;
}

void HeroGun::pooledShot(bool front, float q, Vec2 vec, Vec3 posi) {
    ObjectPool& pool = front ? Frontbulletstock : Backbulletstock;
    const Template* t = front ? Frontbulletprefab : Backbulletprefab;
    Object* b = pool.take([this](const Object& o) { return isFree(o); });
    bulletCre = b != nullptr;
    if (b) {
        b->position = posi;
        b->rotation = q;
    } else if (t) {
        b = &createBullet(*t, front, q, posi);
        pool.add(*b);
    }
    if (b)
        if (auto* body = b->get<Body>()) body->velocity = vec;
    bulletCre = false;
}

void HeroGun::FrontFindBullet(float q, Vec2 vec, Vec3 posi) {
    pooledShot(true, q, vec, posi);
}

void HeroGun::BackFindBullet(float q, Vec2 vec, Vec3 posi) {
    pooledShot(false, q, vec, posi);
}

// Aims one bullet: turned from straight up by `angle`, leaving the muzzle `dx` to the side.
void HeroGun::fire(bool front, float angle, float speed, float dx) {
    const Vec2 vec = upTurned(angle) * speed;
    const float q = headingRotation(float(front ? rotatez : Backrotatez), vec);
    const Vec3 posi = object().position + Vec3{dx, 0, 0} + BulletInterval;
    if (front) FrontFindBullet(q, vec, posi);
    else BackFindBullet(q, vec, posi);
}

Sequence HeroGun::AutoShotFront() {
    for (;;) {
        beforeVolley();
        if (volleySound()) SoundEffects::battlese(5);
        const int level = game().progress.frontShots[size_t(data_.hero)];
        if (level >= 1 && level <= int(data_.volleys.size()))
            for (const GunShot& s : data_.volleys[size_t(level - 1)]) fire(true, s.angle, data_.frontSpeed, s.dx);
        co_await wait(atkspeed);
    }
}

Sequence HeroGun::AutoShotBack() {
    for (;;) {
        beforeVolley();
        // The count is read afresh at every bullet: an upgrade lands mid-burst.
        for (int o = 0; o < game().progress.backShots[size_t(data_.hero)]; ++o) {
            const float r = world().random().real(-data_.backSpread, data_.backSpread);
            if (data_.backSpreadTurns) fire(false, r, data_.backSpeed, 0);
            else fire(false, 0, data_.backSpeed, r);
            co_await wait(double(magicspeed) / 5);   // a float fifth would miss its frame by a hair
        }
        co_await wait(magicspeed);
    }
}

}  // namespace qb
