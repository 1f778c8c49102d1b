#pragma once
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"

namespace qb {

class HomeHeroSwap;

// The home screen's demonstration guns: the battle guns firing as long as the screen is shown,
// from the home swap's front hero, silent, with the intervals read before every volley so a
// speed bought at home shows at once. Their bullets fly under the heroes' parent.
template <class BattleGun>
class HomeGun : public BattleGun {
public:
    Ref<HomeHeroSwap> swap;

    void start() override {
        BattleGun::start();
        this->ChangeShot();
    }
    void HomeChangeShot() { this->ChangeShot(); }

protected:
    using BattleGun::BattleGun;
    int frontHero() const override;
    bool volleySound() const override { return false; }
    void beforeVolley() override { this->readIntervals(); }
};

class HomeFirstHeroGun : public HomeGun<FirstHeroGun> {
public:
    QB_COMPONENT_AS(HomeFirstHeroGun, HomePlayerShot)
};

// Hero 1's home fans differ from the battle's at two and five bullets.
class HomeSecondHeroGun : public HomeGun<SecondHeroGun> {
public:
    QB_COMPONENT_AS(HomeSecondHeroGun, HomePlayerShot1)
    HomeSecondHeroGun();
    static const GunData kHomeData;
};

}  // namespace qb
