#pragma once
#include <vector>

#include "platform/Object.h"

namespace qb {

class MissionManager : public Component {
public:
    QB_COMPONENT(MissionManager)

    static std::vector<int> MissionProgressNum;
};

}  // namespace qb
