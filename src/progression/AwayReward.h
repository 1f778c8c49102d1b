#pragma once
#include "state/GameSession.h"
#include <string>

#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

class AwayReward : public GameComponent {
public:
    QB_COMPONENT_AS(AwayReward, QuitReword)


    Ref<Label> getcointxt;   // the reward amount
    ObjRef Mask;             // covers the bonus button once the bonus is taken

    void awake() override;
    void RewordQuitGet();    // the doubling bonus granted by the bonus routing
    // "120", or with the bonus "240<color=#00ff00>(+120)</color>".
    static std::string rewardText(int coins, bool doubled);
};

}  // namespace qb
