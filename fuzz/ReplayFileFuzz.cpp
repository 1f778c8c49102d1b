// Reads arbitrary bytes as a replay file: each is either refused with a message or read into a
// recording that holds to the file's limits and writes back to bytes that read the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qb::replay;
    std::string error;
    auto r = decodeRecording(data, size, error);
    if (!r) {
        if (error.empty()) std::abort();
        return 0;
    }
    uint64_t frame = 1;
    for (const ReplayEvent& e : r->events) {
        if (e.frame < frame || e.frame > r->frames) std::abort();
        frame = e.frame;
    }
    if (r->fps < 1 || r->fps > kMaxFps || r->stage < 0 || r->stage > 3) std::abort();
    const std::vector<uint8_t> again = encodeRecording(*r);
    auto back = decodeRecording(again.data(), again.size(), error);
    if (!back || encodeRecording(*back) != again) std::abort();
    return 0;
}
