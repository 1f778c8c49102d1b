#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/MidiWriter.h"

namespace qb::content::audio {

// One instrument's line of a song, in the notation of NoteText.h. A line shorter than the song
// repeats until the song ends, so a one-bar drum groove or a four-bar bass serves eight bars.
struct PartText {
    uint8_t program;          // General MIDI program, 0-based; ignored for drums
    uint8_t volume;           // controller 7
    uint8_t pan;              // 64 the middle
    int velocity;
    std::string_view notes;
    bool drums = false;
    double gate = 0.95;
    uint8_t reverb = 40;
};

struct SongText {
    std::string_view name;
    double bpm;
    int bars;                 // of 4/4: the loop's length
    std::vector<PartText> parts;
};

struct BuiltSong {
    MidiSong song;
    std::string error;        // empty when every line reads and fits the loop
};

// Channels go to the parts in order, skipping 9, which the drums take.
BuiltSong buildSong(const SongText& text);

}  // namespace qb::content::audio
