#pragma once
#include <vector>

#include "platform/Object.h"

namespace qb {

class MissionManager : public Component {
public:
    QB_COMPONENT(MissionManager)
    ~MissionManager() override;

    static Ref<MissionManager> instance;
    static std::vector<int> MissionProgressNum;   // per mission, rewards collected (saved)
    static std::vector<int> MissionProgress;      // per mission, 1 while a reward is collectable
    // Target ladders: mission 0 climbs in steps of Mission0Condition from 10; the others list theirs.
    static int Mission0Condition;
    static std::vector<int> Mission1Condition;
    static std::vector<int> Mission2Condition;
    static std::vector<int> Mission3Condition;

    void awake() override;
};

}  // namespace qb
