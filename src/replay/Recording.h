#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "state/SaveLoad.h"

namespace qb::replay {

// One thing that happened between two frames: an input call, a driver line that changed the
// game without input (a script's `set`, `scene`, `clock` or `save`), or the length of a frame
// that was not 1/fps (a window's).
struct ReplayEvent {
    enum class Kind : uint8_t { Input, Command, FrameTime };
    uint64_t frame = 0;   // the frame that reads it, from 1
    Kind kind = Kind::Input;
    InputEvent input;
    std::string command;
    uint32_t frameMicros = 0;
};

// A run as a replay keeps it: a run is a pure function of these.
struct Recording {
    static constexpr uint32_t kVersion = 1;

    uint64_t seed = 1;
    uint32_t fps = 30;
    int64_t clockStartMs = 0;   // the wall clock at the first frame
    int32_t utcOffsetMinutes = 0;   // the local time zone's then (see LocalZone.h)
    int32_t stage = 0;          // the stage of the run the file was kept for
    uint64_t frames = 0;        // frames to play
    std::vector<SavedValue> saved;       // the save store's values at the start
    std::vector<ReplayEvent> events;     // in the order they were made
    // hashes[i]: the state after the frame that ended simulated second i + 1 (see SecondMarks)
    std::vector<uint64_t> hashes;
};

// Counts the simulated seconds a world has run: after each frame, how many seconds ended in it
// (a frame may end none, one, or for a long window frame several).
class SecondMarks {
public:
    int ended(double unscaledTime) {
        int n = 0;
        // The tolerance keeps thirty frames of 1/30 s from summing to just under a second.
        while (unscaledTime + 1e-6 >= double(next_)) {
            ++next_;
            ++n;
        }
        return n;
    }

private:
    uint64_t next_ = 1;
};

}  // namespace qb::replay
