#include "progression/MissionManager.h"

namespace qb {

std::vector<int> MissionManager::MissionProgressNum{0, 0, 0, 0};

}  // namespace qb
