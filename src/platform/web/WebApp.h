#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Store.h"

namespace qb {

class World;

struct BrowserOptions {
    // Mirrored into the browser's persistent storage; empty: nothing is mirrored and the store
    // is used as openStore gives it (a replay's, in memory).
    std::string dataFolder;
    // Opens the save store once the folder's saved files have been read back.
    std::function<std::unique_ptr<KeyValueStore>()> openStore;
    // Registers content and loads the first scene, with sound, drawing and services in place.
    std::function<void(World&)> start;
    // Around each frame: `beforeFrame` is given the frame's measured length and returns the
    // length to run it with (a replay gives its own); `afterFrame` returns false to stop the
    // frames, leaving the last picture on the canvas (a replay that has ended).
    std::function<double(double seconds)> beforeFrame;
    std::function<bool()> afterFrame;
    bool playerInput = true;   // false: the page's pointer, keys and focus are not listened to
    // Above 0: each animation frame runs frames back to back for this many milliseconds and
    // draws the last one (a replay played faster than it was recorded).
    double busyMs = 0;
};

// Plays `world` on the page's canvas, a frame per animation frame (or more, see busyMs): the pointer (mouse or the
// first touch) and the keys feed its input, a hidden page tells it (Action::FocusLost), and
// each good save reaches the persistent storage. Returns at once; the page runs the frames.
void runInBrowser(std::unique_ptr<World> world, BrowserOptions o);

}  // namespace qb
