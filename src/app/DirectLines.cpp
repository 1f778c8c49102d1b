/*
 * Applies one script line to the running game at once. The text overload parses the line and
 * passes it to the other, which acts through Probe, the world, the clock or SaveLoad; a refusal
 * travels between them as a LineError and comes out as false with its message in `error`.
 */
#include "app/DirectLines.h"

#include <algorithm>

#include "app/Limits.h"
#include "app/Probe.h"
#include "platform/World.h"
#include "state/SaveLoad.h"

namespace qb::app {

using Op = ScriptLine::Op;

// Keep these four in step with the cases of runDirectLine, whose default refuses the rest.
bool changesGameDirectly(Op op) { return op == Op::Set || op == Op::Scene || op == Op::Clock || op == Op::Save; }

void runDirectLine(World& world, ManualClock& clock, const ScriptLine& l) {
    switch (l.op) {
        case Op::Set: {
            std::string error;
            if (!Probe(world).write(l.names[0], l.value, error)) throw LineError{2, error};
            break;
        }
        case Op::Scene:
            if (!world.hasScene(l.names[0])) throw LineError{2, "unknown scene '" + l.names[0] + "'"};
            world.loadSceneNow(l.names[0]);
            break;
        case Op::Clock: {
            DateTime now = clock.utcNow();
            // Worked out in milliseconds as a double, so 1.5 adds 1500, and checked before
            // advance: a refused shift leaves the clock as it was.
            double to = double(now.ms) + l.number * 1000;
            if (to < double(kEarliestClock.ms) || to > double(kLatestClock.ms))
                throw LineError{2, "the clock shift would move the clock from " + formatIso(now) + " out of " +
                                       formatIso(kEarliestClock) + " to " + formatIso(kLatestClock)};
            clock.advance(l.number);
            break;
        }
        case Op::Save:
            // Keys are saved in the order given; a throw at one leaves those before it saved.
            for (const std::string& key : l.names) {
                const auto& keys = SaveLoad::Keys();
                if (std::find(keys.begin(), keys.end(), key) == keys.end())
                    throw LineError{2, "unknown save key '" + key + "'"};
                if (SaveLoad::SaveKey(key)) continue;
                std::string cause = world.store() ? world.store()->lastSaveError() : "";
                throw LineError{2, "could not save '" + key + "'" + (cause.empty() ? "" : ": " + cause)};
            }
            break;
        default: throw LineError{2, "only set, scene, clock and save lines change the game at once"};
    }
}

bool runDirectLine(World& world, ManualClock& clock, const std::string& text, std::string& error) {
    try {
        // Text that yields no line changes nothing and still counts as success.
        if (auto line = readScriptLine(text)) runDirectLine(world, clock, *line);
        return true;
    } catch (const LineError& e) {
        error = e.message;
        return false;
    }
}

}  // namespace qb::app
