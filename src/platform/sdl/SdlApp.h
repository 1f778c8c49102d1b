#pragma once
#include <functional>
#include <string>

namespace qb {

class World;

struct WindowedOptions {
    int fps = 60;                        // frame cap
    std::string title = "Quellbarrow";
    int width = 0, height = 0;           // 0: fit 90% of the display's usable height, portrait
    // Runs once the window's sound, renderer and services are in world.platform(), before the
    // first frame: the place to register content and load the first scene, so that clips and
    // music given at start-up reach the real sound device.
    std::function<void(World&)> start;
};

// Plays `world` in a resizable portrait window until it is closed. Sets world.platform()'s
// sound, renderer and services for the duration (the caller sets store and clock).
// Returns 0 on a normal close, 1 (with a message) when no window can be opened.
int runWindowed(World& world, const WindowedOptions& o);

}  // namespace qb
