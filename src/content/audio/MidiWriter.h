#pragma once
#include <cstdint>
#include <vector>

namespace qb::content::audio {

struct MidiNote {
    int tick = 0;
    int length = 0;   // ticks
    uint8_t key = 60;
    uint8_t velocity = 96;
};

// One instrument on one MIDI channel (9 is General MIDI percussion).
struct MidiPart {
    uint8_t channel = 0;
    uint8_t program = 0;
    uint8_t volume = 100;   // controller 7
    uint8_t pan = 64;       // controller 10, 64 the middle
    uint8_t reverb = 40;    // controller 91
    std::vector<MidiNote> notes;
};

struct MidiSong {
    static constexpr int kTicksPerQuarter = 480;
    double bpm = 120;
    int lengthTicks = 0;    // every track ends here, so the file loops without a gap
    std::vector<MidiPart> parts;
};

// A standard MIDI file, format 1: a tempo track, then one track per part.
std::vector<uint8_t> writeMidi(const MidiSong& song);

}  // namespace qb::content::audio
