#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

class FirstHeroGun;
class SecondHeroGun;

// Which hero stands in front: the swap button with its one-second cooldown, and the hand-over
// when a hero falls. The battle reads `nowFrontChara` everywhere: the guns, the enemy attacks,
// the bosses' aim and the experience pickup.
class HeroSwap : public GameComponent {
public:
    QB_COMPONENT_AS(HeroSwap, TotchChange)

    std::vector<ObjRef> charaObject = std::vector<ObjRef>(2);   // hero 0, hero 1
    Ref<FirstHeroGun> firstGun;
    Ref<SecondHeroGun> secondGun;
    Ref<FillMask> Mask;   // fill 1 covers the button
    bool isPush = false;  // cooling down or disabled


    static constexpr double kCoolStep = 0.2;   // the mask clears a quarter per step
    static constexpr double kSlide = 0.3;      // the survivor's walk to the front row

    void awake() override;
    void setPosi();
    void ChangeButton();
    void StopChangeButton();
    void DeathSetPosi();
    void DeathChange();
    void StopShot();

private:
    Sequence PushCounter();
    void setMask(float fill);
    float mask() const;
};

}  // namespace qb
