#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/audio/MidiWriter.h"
#include "content/audio/SongText.h"
#include "content/audio/Tracks.h"
#include "platform/MidiNotes.h"

namespace qb::content::audio {
namespace {

// A format 0 file of one track with the given events (delta times included).
std::vector<uint8_t> oneTrack(std::vector<uint8_t> events, uint16_t division = 480) {
    const uint32_t n = uint32_t(events.size());
    std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(division >> 8), uint8_t(division),
                              'M', 'T', 'r', 'k', uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    // Appended through resize and a copy: GCC 12 misreads an insert at the end as out of bounds.
    const size_t header = f.size();
    f.resize(header + n);
    std::copy(events.begin(), events.end(), f.begin() + std::ptrdiff_t(header));
    return f;
}

TEST(MidiNotes, ReadsBackWhatTheWriterWrote) {
    MidiSong song;
    song.bpm = 150;   // 0.4 s a quarter
    song.lengthTicks = 4 * 480;
    MidiPart lead;
    lead.program = 80;
    lead.volume = 90;
    lead.notes = {{0, 240, 72, 100}, {480, 480, 76, 64}};
    MidiPart drums;
    drums.channel = 9;
    drums.volume = 127;
    drums.notes = {{960, 60, 36, 127}};
    song.parts = {lead, drums};
    MidiNotes read = readMidiNotes(writeMidi(song));
    ASSERT_EQ(read.error, "");
    EXPECT_NEAR(read.seconds, 1.6, 1e-6);
    ASSERT_EQ(read.notes.size(), 3u);
    struct Want { double start, length; int key, velocity, channel, program, volume; };
    const Want want[] = {{0, 0.2, 72, 100, 0, 80, 90}, {0.4, 0.4, 76, 64, 0, 80, 90}, {0.8, 0.05, 36, 127, 9, 0, 127}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TimedNote& n = read.notes[i];
        EXPECT_NEAR(n.start, want[i].start, 1e-6);
        EXPECT_NEAR(n.length, want[i].length, 1e-6);
        EXPECT_EQ(n.key, want[i].key);
        EXPECT_EQ(n.velocity, want[i].velocity);
        EXPECT_EQ(n.channel, want[i].channel);
        EXPECT_EQ(n.program, want[i].program);
        EXPECT_EQ(n.volume, want[i].volume);
    }
}

// The browser plays the game's music from these notes: every track must read, with notes
// through to its loop point and none past it.
TEST(MidiNotes, EveryMusicTrackReads) {
    for (const SongText& text : musicTracks()) {
        BuiltSong built = buildSong(text);
        ASSERT_EQ(built.error, "");
        MidiNotes read = readMidiNotes(writeMidi(built.song));
        ASSERT_EQ(read.error, "");
        EXPECT_GT(read.notes.size(), 16u);
        // The file keeps the tempo in whole microseconds a quarter.
        const double quarter = std::lround(60e6 / built.song.bpm) / 1e6;
        EXPECT_NEAR(read.seconds, built.song.lengthTicks / double(MidiSong::kTicksPerQuarter) * quarter, 1e-9);
        for (const TimedNote& n : read.notes) EXPECT_LE(n.start + n.length, read.seconds + 1e-6);
    }
}

TEST(MidiNotes, TempoChangesRunningStatusAndHeldNotes) {
    // Quarter = 0.5 s until tick 480, then 0.25 s. A note on 60 with running status for a second
    // note on 64 (and 64's end as a note on at velocity 0), 60 still held at the track's end.
    MidiNotes read = readMidiNotes(oneTrack({
        0x00, 0x90, 60, 100,                       // tick 0: 60 on
        0x83, 0x60, 64, 90,                        // tick 480, running status: 64 on
        0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // tick 480: 250000 us a quarter
        0x83, 0x60, 0x90, 64, 0,                   // tick 960: 64 off (a meta event ends running status)
        0x83, 0x60, 0xFF, 0x2F, 0x00,              // tick 1440: end of track
    }));
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.notes.size(), 2u);
    EXPECT_NEAR(read.notes[0].start, 0, 1e-9);
    EXPECT_NEAR(read.notes[0].length, 1.0, 1e-9);   // held to the end: 0.5 + 2 x 0.25
    EXPECT_NEAR(read.notes[1].start, 0.5, 1e-9);
    EXPECT_NEAR(read.notes[1].length, 0.25, 1e-9);
    EXPECT_NEAR(read.seconds, 1.0, 1e-9);
}

TEST(MidiNotes, MalformedFilesReadAsNoNotesWithAReason) {
    const std::vector<uint8_t> good = oneTrack({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    ASSERT_EQ(readMidiNotes(good).error, "");
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    std::vector<uint8_t> cut(good.begin(), good.end() - 5);
    std::vector<uint8_t> wrongHeader = good;
    wrongHeader[0] = 'X';
    std::vector<uint8_t> smpte = good;
    smpte[12] = 0xE7;   // a negative division: SMPTE frames
    std::vector<uint8_t> moreTracks = good;
    moreTracks[11] = 2;   // two tracks announced, one there
    const Case cases[] = {
        {"empty", {}},
        {"cut short", cut},
        {"not a MIDI header", wrongHeader},
        {"SMPTE timing", smpte},
        {"a missing track", moreTracks},
        {"data before any status", oneTrack({0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00})},
        {"a five-byte delta time", oneTrack({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 100})},
        {"an event past its track's end", [&] {
             std::vector<uint8_t> f = good;
             f[21] -= 2;   // the track's length, two bytes short
             return f;
         }()},
        {"a system message", oneTrack({0x00, 0xF8, 0x00, 0xFF, 0x2F, 0x00})},
        {"a zero tempo", oneTrack({0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x00, 0xFF, 0x2F, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MidiNotes read = readMidiNotes(c.bytes);
        EXPECT_NE(read.error, "");
        EXPECT_TRUE(read.notes.empty());
    }
}

}  // namespace
}  // namespace qb::content::audio
