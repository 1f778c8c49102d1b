/*
 * Replays events in frame order and compares state hashes as simulated seconds end. Both calls
 * share the count of played frames, so they must alternate.
 */
#include "replay/Player.h"

#include "platform/World.h"
#include "replay/StateHash.h"

namespace qb::replay {

Player::Player(Recording r, CommandRunner run) : r_(std::move(r)), run_(std::move(run)) {}

double Player::beforeFrame(World& world) {
    if (played_ == 0) startTime_ = world.unscaledTime();
    const uint64_t frame = played_ + 1;
    double dt = 1.0 / r_.fps;
    // Events must be sorted by frame: one whose frame has already passed would block those after
    // it.
    for (; next_ < r_.events.size() && r_.events[next_].frame == frame; ++next_) {
        const ReplayEvent& e = r_.events[next_];
        switch (e.kind) {
            case ReplayEvent::Kind::Input: world.input().apply(e.input); break;
            case ReplayEvent::Kind::FrameTime: dt = e.frameMicros / 1e6; break;
            case ReplayEvent::Kind::Command: {
                std::string why;
                if (!run_ || !run_(e.command, why)) {
                    error_ = "the recorded line '" + e.command + "' before frame " + std::to_string(frame) +
                             " failed: " + why;
                    return -1;
                }
                break;
            }
        }
    }
    return dt;
}

bool Player::afterFrame(World& world) {
    ++played_;
    if (desync_) return false;
    // A long frame may end several seconds; its one state is then checked against a hash for each,
    // just as Recorder stores them.
    for (int n = seconds_.ended(world.unscaledTime() - startTime_); n > 0; --n) {
        if (checked_ >= r_.hashes.size() || r_.hashes[checked_] != stateHash(world)) {
            desync_ = int(checked_) + 1;
            return false;
        }
        ++checked_;
    }
    // Hashes left over after the last frame count as a mismatch.
    if (finished() && checked_ < r_.hashes.size()) {
        desync_ = int(checked_) + 1;
        return false;
    }
    return true;
}

}  // namespace qb::replay
