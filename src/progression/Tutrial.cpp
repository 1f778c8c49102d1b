#include "progression/Tutrial.h"

namespace qb {


}  // namespace qb
