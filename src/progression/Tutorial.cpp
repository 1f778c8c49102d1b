#include "progression/Tutorial.h"

namespace qb {


}  // namespace qb
