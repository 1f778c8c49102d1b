#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "replay/ByteCoding.h"
#include "replay/Recording.h"

namespace qb::replay {

// The replay file: the mark "QBRP", the format version, the run's start (seed, frame rate,
// clock, time zone, stage, frame count), the saved values, the events (frame numbers as differences from
// the previous event's, pointer positions as differences where both are whole numbers, else
// their float bits) and the state hashes. Numbers are varints.
std::vector<uint8_t> encodeRecording(const Recording& r);

// Codes events one at a time as a run makes them, so that a long run is held in a few bytes a
// frame rather than as a list of events.
class EventWriter {
public:
    void add(const ReplayEvent& e);   // frames in order
    size_t count() const { return count_; }
    const std::vector<uint8_t>& bytes() { return w_.bytes(); }

private:
    ByteWriter w_;
    size_t count_ = 0;
    uint64_t frame_ = 0;
    Vec2 pointer_;
};

// The file of `r`'s start and hashes with the events of `events` (r.events is not used).
std::vector<uint8_t> encodeRecording(const Recording& r, EventWriter& events);

// Reads a replay file's bytes; nullopt with `error` naming what is wrong and where. Every value
// is checked against its range, so a damaged or foreign file is refused, never played.
std::optional<Recording> decodeRecording(const uint8_t* data, size_t size, std::string& error);

// The file read and decoded; nullopt with `error` (which names the file).
std::optional<Recording> readRecording(const std::string& path, std::string& error);

// Limits a replay file is held to.
constexpr uint32_t kMaxFps = 1000;
constexpr uint64_t kMaxFrames = uint64_t(kMaxFps) * 86400 * 2;   // two simulated days at the top rate
constexpr size_t kMaxCommandBytes = 65536;   // a script line with a long array
constexpr size_t kMaxArrayLength = 4096;
constexpr float kMaxPointerOffset = 100000;   // canvas units from the centre
constexpr uint32_t kMaxFrameMicros = 10'000'000;
// The wall clock a run may start at: 1970-01-01 to 9999-12-31T23:59:59Z, as the driver takes it.
constexpr int64_t kEarliestClockMs = 0, kLatestClockMs = 253402300799000;

}  // namespace qb::replay
