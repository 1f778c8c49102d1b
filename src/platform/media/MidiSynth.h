#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace qb {

// MIDI music pulled block by block, so a headless run hears it in step with its frames.
class MidiSynth {
public:
    virtual ~MidiSynth() = default;
    // Plays a standard MIDI file from its start, looping; empty bytes stop the music.
    virtual void play(const std::vector<uint8_t>& midi) = 0;
    virtual void pause(bool paused) = 0;
    // Adds `frames` stereo frames at `gain` (the music volume, 0 to 1) to `mix`.
    virtual void renderInto(std::span<int32_t> mix, float gain) = 0;
};

}  // namespace qb
