#pragma once
#include <functional>
#include <string>

namespace qb {

class World;

struct WindowedOptions {
    int fps = 60;                        // frame cap
    std::string title = "Quellbarrow";
    int width = 0, height = 0;           // 0: the remembered size, else 90% of the display's usable height
    std::string placeFile;               // where the window's size and place are kept; empty: not kept
    std::string iconSprite;              // the window's icon, from the world's sprites once started
    // Runs once the window's sound, renderer and services are in world.platform(), after the
    // window has shown its cleared canvas and before the game's first frame: the place to open
    // the save store, register content and load the first scene, so that clips and music given
    // at start-up reach the real sound device.
    std::function<void(World&)> start;
    // Around each frame: `beforeFrame` is given the frame's measured length and returns the length
    // to run it with (a recording keeps it, a replay gives its own); `afterFrame` returns false to
    // close the window (a replay that has ended).
    std::function<double(double seconds)> beforeFrame;
    std::function<bool()> afterFrame;
    bool playerInput = true;   // false: the player's input is not fed to the world (a replay's is)
};

// Plays `world` in a resizable portrait window until it is closed: mouse, touch, keys and game
// controllers feed its input, and losing the focus tells it (Action::FocusLost). Sets world.platform()'s
// sound, renderer and services for the duration (the caller sets store and clock); sound and
// texts come from the media module, and without it the game runs silent and without texts.
// Returns 0 on a normal close, 1 (with a message) when no window can be opened.
int runWindowed(World& world, const WindowedOptions& o);

}  // namespace qb
