#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Store.h"

namespace qb {

class World;

struct BrowserOptions {
    std::string dataFolder;   // mirrored into the browser's persistent storage
    // Opens the save store once the folder's saved files have been read back.
    std::function<std::unique_ptr<KeyValueStore>()> openStore;
    // Registers content and loads the first scene, with sound, drawing and services in place.
    std::function<void(World&)> start;
};

// Plays `world` on the page's canvas, a frame per animation frame: the pointer (mouse or the
// first touch) and the keys feed its input, a hidden page tells it (Action::FocusLost), and
// each good save reaches the persistent storage. Returns at once; the page runs the frames.
void runInBrowser(std::unique_ptr<World> world, BrowserOptions o);

}  // namespace qb
