#pragma once
#include <istream>
#include <string>

namespace qb::app {

class Session;

// Runs a scenario line by line against a headless session. Returns the process exit code:
// 0 when every line ran, 1 for a failed expect/until, 2 for a line that cannot be read.
// A `quit` line ends the run at once with 0 (`quitRequested` is then set).
struct ScriptResult {
    int exitCode = 0;
    bool quitRequested = false;
};
ScriptResult runScript(Session& session, std::istream& in);

}  // namespace qb::app
