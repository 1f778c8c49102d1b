#pragma once
#include <string>

#include "app/ScriptReader.h"

namespace qb {
class ManualClock;
class World;
}

namespace qb::app {

// The script lines that change the game at once, without running frames or touching input:
// `set`, `scene`, `clock` and `save`. A recording keeps them as written, and a replay runs them
// again on its world at the same point, headless or in a window.
bool changesGameDirectly(ScriptLine::Op op);

// Runs one of them on `world`, whose wall clock is `clock`; throws LineError.
void runDirectLine(World& world, ManualClock& clock, const ScriptLine& line);

// Reads and runs `text`; false with `error` set when it cannot be read, is another kind of line,
// or fails.
bool runDirectLine(World& world, ManualClock& clock, const std::string& text, std::string& error);

}  // namespace qb::app
