#pragma once
#include "state/GameSession.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

class Body;
class HeroGun;

// Every hero bullet: on its first contact with anything but a hero or a pickup zone it deals the
// owning hero's damage, sparks and parks for its pool to reuse. It never pierces.
class HeroBullet : public GameComponent {
public:
    QB_COMPONENT_AS(HeroBullet, PlayerBullet)

    int bulletkind = 0;   // 0 hero 0 front, 1 hero 0 back, 2 hero 1 front, 3 hero 1 back
    int ATK = 0;          // damage of the latest hit

    static constexpr Vec3 kPark{0, 1242, 0};
    static constexpr Vec3 kSparkOffset{0, 5, 0};

    Ref<HeroGun> gun;          // whose stock it goes back to
    bool frontStock = true;    // that gun's front stock, or its back one

    void fixedUpdate() override;
    void onTrigger(Object& other) override;

    // The damage of a bullet of `kind` from the heroes' levels now; false for an unknown kind.
    static bool damageOf(int kind, int& damage);

private:
    void backToStock();
    Ref<Body> body_;
};

}  // namespace qb
