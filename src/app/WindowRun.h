#pragma once
#include "app/Options.h"

namespace qb::app {

// The game in a window, recorded as it is played: its clock follows the frames (and catches up
// with the system's through a recorded clock line when it falls a second behind), each frame's
// length is kept, and the replays are written beside the save store as in a headless run.
int playInWindow(const Options& o);

// `--replay FILE` in a window: the recording plays at its own pace, the player's input is not
// heard, and the window closes when it ends. Returns as replayHeadless does.
int replayInWindow(const Options& o);

}  // namespace qb::app
