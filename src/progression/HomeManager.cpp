#include "progression/HomeManager.h"

namespace qb {

bool HomeManager::ReviewReady = false;

}  // namespace qb
