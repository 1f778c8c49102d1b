#include "progression/MissionManager.h"

#include "state/SingleInstance.h"

namespace qb {

Ref<MissionManager> MissionManager::instance;

MissionManager::~MissionManager() { releaseInstance(*this, instance); }

void MissionManager::awake() { becomeInstance(*this, instance, false); }

}  // namespace qb
