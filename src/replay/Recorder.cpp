/*
 * Gathers input, driver lines and frame lengths as pending events, and commits them once the frame
 * that reads them has run. It also stores state hashes as seconds end.
 */
#include "replay/Recorder.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"
#include "replay/StateHash.h"

namespace qb::replay {

Recorder::Recorder(World& world, Recording start)
    : world_(world), r_(std::move(start)), firstFrame_(world.frameCount()), startTime_(world.unscaledTime()) {
    r_.frames = 0;
    r_.events.clear();
    r_.hashes.clear();
    pending_.reserve(16);
    log_.reserve(16);
    world_.input().recordInto(&log_);
}

// The input holds a pointer to log_, so it is detached here; the world must outlive the recorder.
Recorder::~Recorder() { world_.input().recordInto(nullptr); }

void Recorder::add(ReplayEvent e) {
    e.frame = r_.frames + 1;
    pending_.push_back(std::move(e));
}

void Recorder::takeInput() {
    for (const InputEvent& i : log_) {
        ReplayEvent e;
        e.input = i;
        add(std::move(e));
    }
    log_.clear();
}

void Recorder::command(std::string_view line) {
    takeInput();   // the input made before it comes first
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Command;
    e.command = std::string(line.substr(0, kMaxCommandBytes));
    add(std::move(e));
}

double Recorder::frameTime(double seconds) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::FrameTime;
    // Zero or negative lengths become 1 microsecond; 0.0166667 s is kept as 16667 and returned as
    // 0.016667.
    e.frameMicros = uint32_t(std::clamp(std::llround(seconds * 1e6), 1ll, (long long)kMaxFrameMicros));
    const double kept = e.frameMicros / 1e6;
    add(std::move(e));
    return kept;
}

void Recorder::beforeFrame() { takeInput(); }

void Recorder::afterFrame() {
    // Events wait until now so that a file made between frames holds none for a frame that has not
    // run.
    for (const ReplayEvent& e : pending_) events_.add(e);
    pending_.clear();
    r_.frames = world_.frameCount() - firstFrame_;
    if (int n = seconds_.ended(world_.unscaledTime() - startTime_); n > 0)
        r_.hashes.insert(r_.hashes.end(), size_t(n), stateHash(world_));
}

std::vector<uint8_t> Recorder::file(int stage) {
    r_.stage = stage;
    return encodeRecording(r_, events_);
}

}  // namespace qb::replay
