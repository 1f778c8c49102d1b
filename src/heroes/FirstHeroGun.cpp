#include "heroes/FirstHeroGun.h"

namespace qb {
namespace {

// Rows of bullets 40 apart, centred on the hero, fired right to left.
constexpr GunShot kVolley1[] = {{0, 0}};
constexpr GunShot kVolley2[] = {{0, 20}, {0, -20}};
constexpr GunShot kVolley3[] = {{0, 40}, {0, 0}, {0, -40}};
constexpr GunShot kVolley4[] = {{0, 60}, {0, 20}, {0, -20}, {0, -60}};
constexpr GunShot kVolley5[] = {{0, 80}, {0, 40}, {0, 0}, {0, -40}, {0, -80}};

}  // namespace

const GunData FirstHeroGun::kData{
    .hero = 0,
    .frontBase = 0.5f,
    .backBase = 0.6f,
    .frontSpeed = 1500,
    .volleys = {kVolley1, kVolley2, kVolley3, kVolley4, kVolley5},
    .backSpeed = 800,
    .backSpread = 30,
    .backSpreadTurns = true,
    .freeAtSides = true,
};

FirstHeroGun::FirstHeroGun() : HeroGun(kData) {}

}  // namespace qb
