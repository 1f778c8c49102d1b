#pragma once
#include <functional>
#include <string>

#include "replay/Recording.h"

namespace qb {
class World;
}

namespace qb::replay {

// Plays a recording back into a world that was set up as the run started (same seed, clock,
// frame rate and saved values): whatever loop runs the world, headless or in a window, calls
// beforeFrame, runs one frame of the length it gives, then calls afterFrame, until finished().
class Player {
public:
    // Runs one recorded driver line in the world; false with `error` set when it cannot.
    using CommandRunner = std::function<bool(const std::string& line, std::string& error)>;

    Player(Recording r, CommandRunner run);

    const Recording& recording() const { return r_; }
    bool finished() const { return played_ >= r_.frames; }

    // Feeds the next frame's input and runs its driver lines; returns the frame's length in
    // seconds, or a negative number when a line failed (error() says why).
    double beforeFrame(World& world);
    // Compares the state with the recording at each second's end; false from the first that
    // differs (desyncSecond()); a recording with more or fewer hashes than seconds differs too.
    bool afterFrame(World& world);

    int desyncSecond() const { return desync_; }   // 0: none
    const std::string& error() const { return error_; }

private:
    Recording r_;
    CommandRunner run_;
    size_t next_ = 0;          // the next event
    uint64_t played_ = 0;      // frames run
    size_t checked_ = 0;       // hashes compared
    double startTime_ = 0;
    SecondMarks seconds_;
    int desync_ = 0;
    std::string error_;
};

}  // namespace qb::replay
