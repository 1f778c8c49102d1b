#pragma once
#include "state/GameSession.h"
#include <array>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace qb {

struct Template;

// One bullet of a front volley: its turn angle (degrees, positive leans left) and its x offset.
struct GunShot {
    float angle;
    float dx;
};

// What tells one hero's gun from the other's; the firing frame is shared.
struct GunData {
    int hero;                                       // HeroLevels index; fires front while in front
    float frontBase, backBase;                      // atkspeed and magicspeed at speed level 0
    float frontSpeed;                               // units per second
    std::array<std::span<const GunShot>, 5> volleys;   // by FrontShotNum 1-5
    float backSpeed;
    float backSpread;        // a back bullet draws r in [-backSpread, backSpread] ...
    bool backSpreadTurns;    // ... and turns by r degrees (true) or leaves r units to the side
    bool freeAtSides;        // the pools also free bullets that left the field sideways
};

// A hero's gun: front volleys while the hero is in front, back bursts while it stands behind,
// both fed from pools of bullets that are parked, never destroyed.
class HeroGun : public GameComponent {
public:
    const Template* Frontbulletprefab = nullptr;
    const Template* Backbulletprefab = nullptr;
    ObjectPool Frontbulletstock;
    ObjectPool Backbulletstock;
    Vec3 BulletInterval{0, 100, 0};   // muzzle above the hero's centre
    bool bulletCre = false;           // set while a pool search has found a free bullet
    int rotatez = 45;
    int Backrotatez = 90;
    float atkspeed = 0;               // seconds between front volleys
    float magicspeed = 0;             // pause after a back burst; a fifth of it between its bullets

    static constexpr size_t kPoolRoom = 64;  // bullets a pool holds without growing
    static constexpr float kFreeY = 1242;    // the parking row; bullets at or above it are free
    static constexpr float kFreeX = 1344;
    static constexpr float kSpeedStep = -0.002f;   // seconds per shot-speed level

    void start() override;

    void StartShot();
    void ChangeShot();
    void EndShot();
    void FrontFindBullet(float q, Vec2 vec, Vec3 posi);
    virtual void BackFindBullet(float q, Vec2 vec, Vec3 posi);

    bool isFree(const Object& bullet) const;
    const GunData& data() const { return data_; }

protected:
    explicit HeroGun(const GunData& data) : data_(data) {}
    // What the home screen's copies change: who stands in front, the volley's sound, and the
    // intervals read afresh before every volley and burst.
    virtual int frontHero() const { return game().heroes.front; }
    virtual bool volleySound() const { return true; }
    virtual void beforeVolley() {}
    void readIntervals();
    // A new bullet that goes back to this gun's front or back stock once it is free.
    Object& createBullet(const Template& t, bool front, float q, Vec3 posi);
    Object* canvas() const;

private:
    void pooledShot(bool front, float q, Vec2 vec, Vec3 posi);
    void fire(bool front, float angle, float speed, float dx);
    Sequence AutoShotFront();
    Sequence AutoShotBack();

    const GunData& data_;
};

}  // namespace qb
