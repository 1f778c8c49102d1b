#pragma once
#include "app/Options.h"
#include "app/RecordedStore.h"

namespace qb::app {

// `--replay FILE` without a window: plays the run back, prints its summary, and returns 0, 1
// on a desync ("replay desync at second N" on stderr) or 2 when the file cannot be played.
int replayHeadless(const Options& o);

}  // namespace qb::app
