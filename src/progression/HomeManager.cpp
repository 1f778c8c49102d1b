#include "progression/HomeManager.h"

#include "state/SingleInstance.h"

namespace qb {



void HomeManager::awake() { becomeInstance(*this, false); }

}  // namespace qb
