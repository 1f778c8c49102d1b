#include "enemies/ObjectMove.h"


namespace qb {

// 5, 10, 15, 20 hits in the four stages.
void ObjectMove::awake() { setUp(5 * game().run.stage + 5); }

}  // namespace qb
