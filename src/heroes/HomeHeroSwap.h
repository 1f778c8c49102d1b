#pragma once
#include "state/GameSession.h"
#include <array>

#include "platform/Object.h"

namespace qb {

class HomeFirstHeroGun;
class HomeSecondHeroGun;

// The home screen's two marching heroes and their swap button: no cooldown, no fall, every press
// swaps at once. Hero 0 always starts in front.
class HomeHeroSwap : public GameComponent {
public:
    QB_COMPONENT_AS(HomeHeroSwap, HomeTotchChange)

    static constexpr float kFrontRow = 500, kBackRow = 300;

    std::array<ObjRef, 2> charaObject;
    Ref<HomeFirstHeroGun> playerShot;
    Ref<HomeSecondHeroGun> PlayerShot1;
    int nowFrontChara = 0;

    void awake() override;
    void ChangeButton();

private:
    void setPosi();
};

}  // namespace qb
