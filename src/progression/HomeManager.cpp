#include "progression/HomeManager.h"

#include "state/SingleInstance.h"

namespace qb {

Ref<HomeManager> HomeManager::instance;

HomeManager::~HomeManager() { releaseInstance(*this, instance); }

void HomeManager::awake() { becomeInstance(*this, instance, false); }

}  // namespace qb
