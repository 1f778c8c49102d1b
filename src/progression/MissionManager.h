#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"

namespace qb {

class MissionManager : public GameComponent {
public:
    QB_COMPONENT(MissionManager)

    // Target ladders: mission 0 climbs in steps of Mission0Condition from 10; the others list theirs.

    void awake() override;
};

}  // namespace qb
