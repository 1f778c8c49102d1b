#include "progression/MissionManager.h"

#include "state/SingleInstance.h"

namespace qb {



void MissionManager::awake() { becomeInstance(*this, false); }

}  // namespace qb
