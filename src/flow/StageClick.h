#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace qb {

// A stage button of the home screen: starts a battle on its stage once that stage is open.
class StageClick : public GameComponent {
public:
    QB_COMPONENT(StageClick)
    int stagenum = 0;
    ObjRef Mask;   // lock cover

    void Click();
    void awake() override;

private:
    Sequence StageStart();
};

}  // namespace qb
