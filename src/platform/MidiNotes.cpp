/*
 * Turns the bytes of a MIDI file into notes timed in seconds. Each track is first read into notes
 * counted in ticks, while tempo changes from all tracks gather in one shared map. Only when every
 * track is in are ticks converted, because a later track may still change the tempo under an
 * earlier track's notes.
 */
#include "platform/MidiNotes.h"

#include <algorithm>
#include <array>
#include <map>

namespace qb {
namespace {

// A bounds-checked big-endian cursor. A failed read returns 0, clears ok_ and jumps to the end, so
// later reads fail too and callers may check once after several reads.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ >= bytes_.size(); }
    size_t at() const { return at_; }
    uint8_t peek() {
        if (atEnd()) return fail();
        return bytes_[at_];
    }
    uint8_t byte() {
        if (atEnd()) return fail();
        return bytes_[at_++];
    }
    uint32_t number(int width) {
        uint32_t v = 0;
        for (int i = 0; i < width; ++i) v = v << 8 | byte();
        return v;
    }
    // A variable-length quantity: at most four bytes.
    uint32_t quantity() {
        // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = byte();
            v = v << 7 | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        return fail();
    }
    void skip(size_t n) {
        // Compared with what is left, since at_ + n could overflow; at_ never passes the size.
        if (n > bytes_.size() - at_) fail();
        else at_ += n;
    }

private:
    uint8_t fail() {
        ok_ = false;
        at_ = bytes_.size();
        return 0;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

struct TickNote {
    uint64_t start, end;
    uint8_t key, velocity, channel, program, volume;
};

struct Track {
    std::vector<TickNote> notes;
    uint64_t end = 0;
};

// One track's notes in ticks; tempo changes go into `tempo` (tick -> microseconds a quarter).
bool readTrack(Reader& r, size_t length, Track& out, std::map<uint64_t, uint32_t>& tempo) {
    const size_t end = r.at() + length;
    std::array<uint8_t, 16> program{}, volume{};
    // Used for a channel until its track sets controller 7.
    volume.fill(100);
    std::map<std::pair<uint8_t, uint8_t>, size_t> held;   // (channel, key) -> index in notes
    uint64_t tick = 0;
    uint8_t status = 0;
    auto finish = [&](uint8_t channel, uint8_t key) {
        auto it = held.find({channel, key});
        if (it == held.end()) return;
        out.notes[it->second].end = tick;
        held.erase(it);
    };
    while (r.ok() && r.at() < end) {
        tick += r.quantity();
        // Meta and system exclusive events cancel the running status.
        uint8_t first = r.peek();
        if (first == 0xff) {
            r.byte();
            status = 0;
            uint8_t type = r.byte();
            uint32_t size = r.quantity();
            if (type == 0x51 && size == 3) {
                uint32_t micros = r.number(3);
                if (micros == 0) return false;
                // A later change at the same tick replaces the earlier one.
                tempo[tick] = micros;
            } else {
                r.skip(size);
            }
            if (type == 0x2f) break;
            continue;
        }
        if (first == 0xf0 || first == 0xf7) {
            r.byte();
            status = 0;
            r.skip(r.quantity());
            continue;
        }
        if (first > 0xf0) return false;   // system messages have no place in a file
        // A byte without the high bit is not consumed here: it is the first data byte of an event
        // that reuses the last status.
        if (first & 0x80) status = r.byte();
        if (status < 0x80) return false;   // data with no running status to belong to
        const uint8_t kind = status & 0xf0, channel = status & 0x0f;
        const uint8_t a = r.byte() & 0x7f;
        // These two kinds carry a single data byte; reading a second would swallow the next
        // event's delta time.
        const uint8_t b = (kind == 0xc0 || kind == 0xd0) ? 0 : r.byte() & 0x7f;
        // A note-on with velocity 0 counts as a note-off and falls to the next branch.
        if (kind == 0x90 && b > 0) {
            // Striking a key that is still held ends its earlier note here, so each channel and
            // key has at most one open note.
            finish(channel, a);
            held[{channel, a}] = out.notes.size();
            // The end is provisional until finish or the track's end sets it. Program and volume
            // are copied now, so later changes leave this note alone.
            out.notes.push_back({tick, tick, a, b, channel, program[channel], volume[channel]});
        } else if (kind == 0x80 || kind == 0x90) {
            finish(channel, a);
        } else if (kind == 0xc0) {
            program[channel] = a;
        } else if (kind == 0xb0 && a == 7) {
            volume[channel] = b;
        }
    }
    for (auto& [key, index] : held) out.notes[index].end = tick;
    out.end = tick;
    if (r.at() > end) return false;   // an event ran past the track's length
    r.skip(end - r.at());             // whatever follows the end of the track
    return r.ok();
}

}  // namespace

MidiNotes readMidiNotes(std::span<const uint8_t> file) {
    MidiNotes result;
    Reader r(file);
    if (r.number(4) != 0x4d546864 || r.number(4) != 6) {
        result.error = "not a standard MIDI file";
        return result;
    }
    // Each declarator is completed before the next, so the three reads follow the file's order.
    const uint32_t format = r.number(2), tracks = r.number(2), division = r.number(2);
    if (!r.ok() || format > 1 || division == 0 || (division & 0x8000)) {
        result.error = "only format 0 and 1 files counted in ticks per quarter are read";
        return result;
    }
    // 500000 microseconds a quarter, or 120 beats a minute, holds until a tempo event; one at tick
    // 0 replaces this entry.
    std::map<uint64_t, uint32_t> tempo{{0, 500000}};
    std::vector<Track> read;
    for (uint32_t i = 0; i < tracks && r.ok(); ++i) {
        if (r.number(4) != 0x4d54726b) break;
        const uint32_t length = r.number(4);
        Track t;
        if (!readTrack(r, length, t, tempo)) break;
        read.push_back(std::move(t));
    }
    // Breaking out of the loop above leaves too few tracks, so a bad track is caught here even
    // when the reader itself is still ok.
    if (!r.ok() || read.size() != tracks) {
        result.error = "the MIDI file is cut short or malformed";
        return result;
    }
    // Ticks to seconds through the tempo map.
    auto seconds = [&](uint64_t tick) {
        // Sums the stretches between tempo changes, then the rest at the last tempo. With division
        // 480 and a change to 250000 at tick 480, tick 960 is 0.5 + 0.25 = 0.75 seconds.
        double s = 0;
        uint64_t from = 0;
        uint32_t micros = 500000;
        for (auto [at, m] : tempo) {
            if (at >= tick) break;
            s += double(at - from) * micros / 1e6 / division;
            from = at, micros = m;
        }
        return s + double(tick - from) * micros / 1e6 / division;
    };
    for (const Track& t : read) {
        result.seconds = std::max(result.seconds, seconds(t.end));
        for (const TickNote& n : t.notes) {
            const double start = seconds(n.start);
            result.notes.push_back({start, seconds(n.end) - start, n.key, n.velocity, n.channel, n.program, n.volume});
        }
    }
    // Notes were appended track by track; a stable sort keeps that order among notes starting
    // together.
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
    return result;
}

}  // namespace qb
