/*
 * Reuses the battle background's static step, so a change to its kStep or kWrap alters both
 * screens.
 */
#include "flow/HomeBackgroundScroll.h"

#include "flow/BackgroundScroll.h"

namespace qb {

void HomeBackgroundScroll::fixedUpdate() { BackgroundScroll::scroll(object()); }

}  // namespace qb
