#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/MidiWriter.h"

namespace qb::content::audio {

// Notes written as text, in sixteenth-note steps.
//
// A melody line is tokens: a pitch ("a4", "c#5", "bb3", or a key number "49"), a chord of
// pitches joined by '+', or "r" for a rest, each with ":STEPS" for its length; a token without
// a length keeps the one before (the line starts at 4, a quarter). '|' marks bars for the reader.
//
// A drum line is one character a step on the General MIDI kit: k kick, s snare, x side stick,
// h closed hat, o open hat, p pedal hat, c crash, y ride, l low tom, m mid tom, t high tom,
// a clap, '.' nothing; a capital letter is accented. Spaces and '|' are for the reader.
struct NoteLine {
    std::vector<MidiNote> notes;
    int steps = 0;       // the line's length
    std::string error;   // empty when the whole line reads
};

inline constexpr int kTicksPerStep = MidiSong::kTicksPerQuarter / 4;

// `gate` is the sounding part of each note's length (1 legato, less detached).
NoteLine readMelody(std::string_view text, int velocity, double gate = 0.95);
NoteLine readDrums(std::string_view text, int velocity);

}  // namespace qb::content::audio
