/*
 * Supplies the home guns' differences from the battle guns: the front hero comes from the linked
 * HomeHeroSwap, and the second gun gets its own volley table.
 */
#include "heroes/HomeHeroGuns.h"

#include "heroes/HomeHeroSwap.h"

namespace qb {

namespace {

constexpr GunShot kVolley1[] = {{0, 0}, {8, 0}, {-8, 0}};
constexpr GunShot kVolley2[] = {{3, 0}, {-3, 0}, {8, 0}, {-8, 0}};
constexpr GunShot kVolley3[] = {{0, 0}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}};
constexpr GunShot kVolley4[] = {{0, 30}, {0, -30}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}};
constexpr GunShot kVolley5[] = {{0, 60}, {0, 0}, {0, -60}, {10, 0}, {-10, 0}, {20, 0}, {-20, 0}};

GunData homeData() {
    GunData d = SecondHeroGun::kData;
    d.volleys = {kVolley1, kVolley2, kVolley3, kVolley4, kVolley5};
    return d;
}

}  // namespace

template <class BattleGun>
int HomeGun<BattleGun>::frontHero() const {
    // Without a swap, hero 0 counts as the front.
    const HomeHeroSwap* s = swap.get();
    return s ? s->nowFrontChara : 0;
}

template class HomeGun<FirstHeroGun>;
template class HomeGun<SecondHeroGun>;

// HeroGun keeps a reference to its data, so this copy is static to outlive the guns.
const GunData HomeSecondHeroGun::kHomeData = homeData();

HomeSecondHeroGun::HomeSecondHeroGun() : HomeGun<SecondHeroGun>(kHomeData) {}

}  // namespace qb
