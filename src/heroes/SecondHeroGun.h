#pragma once
#include "heroes/HeroGun.h"

namespace qb {

// Hero 1's gun: fans of bullets in front; behind, magic bolts that charge in place for a moment
// before they fly.
class SecondHeroGun : public HeroGun {
public:
    QB_COMPONENT_AS(SecondHeroGun, PlayerShot1)
    SecondHeroGun();

    static const GunData kData;
    static constexpr double kCharge = 0.4;   // a bolt stands still this long before it launches

    void BackFindBullet(float q, Vec2 vec, Vec3 posi) override;

protected:
    explicit SecondHeroGun(const GunData& data) : HeroGun(data) {}

private:
    Sequence ReCycling(ObjRef bullet, float q, Vec2 vec, Vec3 posi);
    Sequence shotMakeAnimation(float q, Vec2 vec, Vec3 posi);
};

}  // namespace qb
