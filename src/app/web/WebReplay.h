#pragma once
#include <string>

namespace qb::app {

// `?replay=NAME`: fetches replays/NAME from beside the page, reads it as any replay file is read
// (a damaged or foreign file is refused), and plays the run into a world of its own, without
// the player's input or the browser's storage, as fast as the page draws well. At the end the
// summary goes to the console as the headless driver prints it, with "replay desync at second N"
// when the state went another way. qb_replay answers the progress: {"state": "loading",
// "playing", "done" or "failed", "error", "desync", "frames", "seconds" (simulated),
// "wall_seconds", "summary"}.
// NAME is a plain file name ending in .qbr; false (said on stderr) when it is not.
bool replayInBrowser(const std::string& name);

}  // namespace qb::app
