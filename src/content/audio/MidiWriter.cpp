/*
 * Serialises a MidiSong into the bytes of a MIDI file held in memory. writeMidi puts down the
 * header and turns each part into a list of Events with absolute ticks; putTrack sorts such a
 * list, converts it to delta times and wraps it in a track chunk. The put helpers append to the
 * buffer they are given, big-endian as the format demands.
 */
#include "content/audio/MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qb::content::audio {
namespace {

void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

void putVarLen(std::vector<uint8_t>& out, uint32_t v) {
    // 32 bits at 7 per byte need at most five bytes.
    uint8_t bytes[5];
    int n = 0;
    // Groups come out lowest first and are written highest first, with the top bit set on all but
    // the last: 480 gives 0x83 0x60. The do loop makes zero still yield one byte.
    do {
        bytes[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n > 1) out.push_back(uint8_t(bytes[--n] | 0x80));
    out.push_back(bytes[0]);
}

struct Event {
    int tick;
    int order;   // at one tick: set-up first, then note-offs, then note-ons, end of track last
    std::vector<uint8_t> data;
};

void putTrack(std::vector<uint8_t>& out, const std::vector<Event>& events, int endTick) {
    // Sorted by position with the given order kept among equals (std::stable_sort's buffer trips
    // AddressSanitizer under GCC 12's library, so the order is made total instead).
    std::vector<size_t> byTime(events.size());
    for (size_t i = 0; i < byTime.size(); ++i) byTime[i] = i;
    std::sort(byTime.begin(), byTime.end(), [&](size_t a, size_t b) {
        const Event &x = events[a], &y = events[b];
        return x.tick != y.tick ? x.tick < y.tick : x.order != y.order ? x.order < y.order : a < b;
    });
    std::vector<uint8_t> body;
    int now = 0;
    for (size_t i : byTime) {
        const Event& e = events[i];
        putVarLen(body, uint32_t(e.tick - now));
        body.insert(body.end(), e.data.begin(), e.data.end());
        now = e.tick;
    }
    // No event may lie after endTick, or this difference would go negative and wrap to a huge
    // delay.
    putVarLen(body, uint32_t(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The chunk's length precedes its data, which is why the body is built apart.
    put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::vector<uint8_t> writeMidi(const MidiSong& song) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    put32(out, 6);
    put16(out, 1);
    put16(out, unsigned(song.parts.size() + 1));
    put16(out, MidiSong::kTicksPerQuarter);

    // 120 bpm gives 500000. The tempo event has three bytes for it, so bpm must stay above about
    // 3.6.
    uint32_t microsPerQuarter = uint32_t(std::lround(60e6 / song.bpm));
    putTrack(out,
             {{0, 0, {0xFF, 0x51, 0x03, uint8_t(microsPerQuarter >> 16), uint8_t(microsPerQuarter >> 8), uint8_t(microsPerQuarter)}},
              {0, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8}}},
             song.lengthTicks);

    for (const MidiPart& p : song.parts) {
        uint8_t ch = p.channel & 0x0F;
        std::vector<Event> events = {
            {0, 0, {uint8_t(0xC0 | ch), uint8_t(p.program & 0x7F)}},
            {0, 0, {uint8_t(0xB0 | ch), 7, uint8_t(p.volume & 0x7F)}},
            {0, 0, {uint8_t(0xB0 | ch), 10, uint8_t(p.pan & 0x7F)}},
            {0, 0, {uint8_t(0xB0 | ch), 91, uint8_t(p.reverb & 0x7F)}},
        };
        for (const MidiNote& n : p.notes) {
            // A note ringing past the song's end is cut there, so its note-off still falls inside
            // the track.
            int end = std::min(n.tick + n.length, song.lengthTicks);
            // Velocity is at least 1 because a note-on with velocity 0 means note-off in MIDI.
            events.push_back({n.tick, 2, {uint8_t(0x90 | ch), uint8_t(n.key & 0x7F), uint8_t(std::clamp<int>(n.velocity, 1, 127))}});
            // Order 1 releases a key before a note-on at the same tick strikes it again.
            events.push_back({end, 1, {uint8_t(0x80 | ch), uint8_t(n.key & 0x7F), 0}});
        }
        putTrack(out, events, song.lengthTicks);
    }
    return out;
}

}  // namespace qb::content::audio
