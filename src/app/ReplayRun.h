#pragma once
#include "app/Options.h"
#include "app/RecordedStore.h"
#include "replay/Player.h"

namespace qb::app {

// `--replay FILE` without a window: plays the run back, prints its summary, and returns 0, 1
// on a desync ("replay desync at second N" on stderr) or 2 when the file cannot be played.
int replayHeadless(const Options& o);

// What a playback ends with, its reason said on stderr: 2 when the file broke off, 1 on a desync,
// 0 when every second matched.
int playbackExitCode(const replay::Player& player, bool brokeOff);

}  // namespace qb::app
