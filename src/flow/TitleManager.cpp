#include "flow/TitleManager.h"

namespace qb {

bool TitleManager::FirstLogin = false;

}  // namespace qb
