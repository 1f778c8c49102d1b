#pragma once
#include "state/GameSession.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace qb {

struct Template;

// The scripted movement and shooting of an ordinary monster, pattern ActionNumber (0 to 12).
class MonsterAction : public GameComponent {
public:
    QB_COMPONENT(MonsterAction)

    TweenHandle tweener;             // pattern 1's glide, the one tween kept
    Vec3 myposi;                     // where the stage script placed the monster
    int ActionNumber = 4;
    const Template* Bullet = nullptr;

    void start() override;
    void update() override;
    void onTrigger(Object& other) override;
    void onDestroy() override;
    bool CheckPosition() const;

private:
    Sequence StartMove();
    Sequence ShakeMove();
    Sequence ShakeMove2();

    Sequence pattern0();
    Sequence pattern1();
    Sequence pattern2();
    Sequence pattern3();
    Sequence pattern6();
    Sequence pattern8();
    Sequence pattern9();
    Sequence pattern10();
    Sequence pattern11();
    Sequence pattern12();
    Sequence growIn(float seconds);

    void switchMoverOn();
    void downShot(float angle, float speed, float rotationBase);
    void sprayShot(float k);
};

}  // namespace qb
