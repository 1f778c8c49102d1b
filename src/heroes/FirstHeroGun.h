#pragma once
#include "heroes/HeroGun.h"

namespace qb {

// Hero 0's gun: straight volleys of one to five bullets in front, turned single bullets behind.
class FirstHeroGun : public HeroGun {
public:
    QB_COMPONENT_AS(FirstHeroGun, PlayerShot)
    FirstHeroGun();

    static const GunData kData;
};

}  // namespace qb
