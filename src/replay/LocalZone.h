#pragma once
#include "platform/Clock.h"

namespace qb::replay {

// The boards and the daily gems count local dates, so a run depends on the time zone it was
// played in: a recording keeps the zone's offset from UTC at its start, and a replay plays in a
// zone of that fixed offset, wherever it runs.
int utcOffsetMinutes(DateTime at);   // east of UTC positive
void useUtcOffset(int minutes);      // for the rest of the process

constexpr int kMaxUtcOffsetMinutes = 18 * 60;

}  // namespace qb::replay
