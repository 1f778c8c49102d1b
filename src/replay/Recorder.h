#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "replay/Recording.h"
#include "replay/ReplayFile.h"

namespace qb {
class World;
}

namespace qb::replay {

// Records a run in `world` from now on: the input its backend feeds, the driver's lines that
// change the game directly, and a state hash each simulated second. The loop that runs the
// world calls beforeFrame and afterFrame around each of its frames.
class Recorder {
public:
    // `start` holds the seed, frame rate, clock and saved values the run starts from.
    Recorder(World& world, Recording start);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // A driver line run now (`set`, `scene`, `clock`, `save`), so a replay runs it at the same point.
    void command(std::string_view line);
    // The next frame lasts `seconds` instead of 1/fps (a window's frames). The length is kept to
    // the microsecond; the frame must be given the length returned, so that a replay matches.
    double frameTime(double seconds);
    void beforeFrame();
    void afterFrame();

    // The replay file of the frames run so far, kept for `stage`.
    std::vector<uint8_t> file(int stage);

private:
    void takeInput();
    void add(ReplayEvent e);

    World& world_;
    Recording r_;   // the start and the hashes; the events are in events_
    EventWriter events_;
    std::vector<ReplayEvent> pending_;   // made for the next frame, not yet read by one
    uint64_t firstFrame_;
    double startTime_;
    SecondMarks seconds_;
    std::vector<InputEvent> log_;
};

}  // namespace qb::replay
