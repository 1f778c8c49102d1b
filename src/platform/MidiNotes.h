#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qb {

// A note of a standard MIDI file on the clock, for a backend that plays music without a MIDI
// synthesizer of its own.
struct TimedNote {
    double start = 0, length = 0;   // seconds
    uint8_t key = 60, velocity = 96;
    uint8_t channel = 0, program = 0, volume = 100;   // the channel's program and controller 7 then
};

struct MidiNotes {
    std::vector<TimedNote> notes;   // in the order they start
    double seconds = 0;             // the longest track's end, where the music loops
    std::string error;              // why nothing was read; empty when the file was read
};

// Reads a format 0 or 1 file with ticks per quarter (tempo changes anywhere). A file cut short or
// malformed reads as no notes with `error` set; a note still held at its track's end ends there.
MidiNotes readMidiNotes(std::span<const uint8_t> file);

}  // namespace qb
