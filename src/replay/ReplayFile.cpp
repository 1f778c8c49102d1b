/*
 * Turns a recording into the bytes of a replay file and back. Encoding writes the start and saved
 * values, splices in the events already coded by an EventWriter, and ends with the hashes. Decoder
 * reads the same sections in the same order and stops at the first value it cannot accept.
 * EventWriter and Decoder each carry the previous frame and pointer position, both starting from
 * the same defaults, so a change to the order, coding or carried state on one side needs the same
 * change on the other.
 */
#include "replay/ReplayFile.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "replay/LocalZone.h"
#include "state/PublishedFields.h"

namespace qb::replay {

namespace {

constexpr char kMark[4] = {'Q', 'B', 'R', 'P'};
constexpr uint64_t kMaxSeed = 9007199254740991ull;   // what the command line takes
// These share one byte with the numbers of InputEvent::Kind, and the decoder tests them first, so
// the input kinds must stay below 16.
constexpr uint8_t kCommandTag = 16, kFrameTimeTag = 17;
constexpr float kWhole = 8388608;   // 2^23: below it a float's whole numbers are exact

// -0 is kept by its bits: a step from 0 would come back as +0.
bool whole(float v) { return std::fabs(v) < kWhole && v == std::trunc(v) && !(v == 0 && std::signbit(v)); }

// Writes one pointer coordinate as a step from the previous one, or as raw float bits when either
// is not a whole number. Both inputs of a step are below 2^23 in size, so their float difference
// is exact.
void writeCoordinate(ByteWriter& w, float v, float previous) {
    if (whole(v) && whole(previous)) {
        const int64_t step = int64_t(v - previous);
        // Zigzag keeps small negative steps short. From 10 to 7 the step is -3, which becomes 5
        // and is written as 10; the low bit 0 marks a step.
        w.varint(((uint64_t(step) << 1) ^ uint64_t(step >> 63)) << 1);   // zigzag, then the form bit 0
    } else {
        // Steps are written as even numbers, so 1 cannot be mistaken for one.
        w.varint(1);
        w.fixed32(floatBits(v));
    }
}

// Writes the value without its kind. The reader takes the kind from the field that owns the key,
// so the two must agree on it.
void writeValue(ByteWriter& w, const Value& v) {
    switch (v.kind) {
        case Value::Kind::Bool: w.byte(v.number != 0); break;
        case Value::Kind::Float: w.fixed32(floatBits(float(v.number))); break;
        case Value::Kind::IntArray:
            w.varint(v.array.size());
            for (double d : v.array) w.signedVarint(int64_t(d));
            break;
        case Value::Kind::DateTime: w.signedVarint(v.time.ms); break;
        default: w.signedVarint(int64_t(v.number)); break;
    }
}

// Reads the file front to back; the first fault ends it with a message.
class Decoder {
public:
    Decoder(const uint8_t* data, size_t size) : in_(data, size) {}

    // Runs the sections in file order, since each starts where the one before it ended. The first
    // to fail leaves its message in error_, and a half-filled recording is not handed out.
    std::optional<Recording> run(std::string& error) {
        Recording r;
        if (!header(r) || !savedValues(r) || !events(r) || !hashes(r)) {
            error = error_;
            return std::nullopt;
        }
        // Leftover bytes mean that the counts and the contents disagree, so the file is refused
        // even though each section could be read.
        if (in_.left() != 0) {
            error = std::to_string(in_.left()) + " bytes follow the state hashes";
            return std::nullopt;
        }
        return r;
    }

private:
    // Returns false so that a caller can record the message and leave in one statement.
    bool fault(std::string what) {
        error_ = std::move(what);
        return false;
    }
    // The number just read, or a fault naming it: "the file ends inside ..." or out of range.
    template <class T>
    bool inRange(const char* what, T value, T lo, T hi, T& to) {
        // The number was read while the call's arguments were evaluated, so a failed read is
        // noticed here. It is tested before the range, so that a cut-off file is reported as such.
        if (in_.failed()) return fault(std::string("the file ends inside ") + what);
        if (value < lo || value > hi)
            return fault(std::string(what) + " " + std::to_string(value) + " is out of range " + std::to_string(lo) +
                         " to " + std::to_string(hi));
        to = value;
        return true;
    }

    bool text(const std::string& what, size_t limit, std::string& out) {
        const uint64_t n = in_.varint();
        // The length is compared with what is left before take is called, so a damaged length
        // cannot ask for more bytes than there are.
        if (in_.failed() || n > in_.left()) return fault("the file ends inside " + what);
        if (n > limit) return fault(what + " is " + std::to_string(n) + " bytes long, more than " + std::to_string(limit));
        out = in_.take(size_t(n));
        return true;
    }

    bool header(Recording& r) {
        for (char c : kMark)
            if (in_.byte() != uint8_t(c) || in_.failed()) return fault("not a replay file (it does not start with QBRP)");
        uint64_t version = in_.varint();
        if (in_.failed()) return fault("the file ends inside the format version");
        // Only the exact version is accepted: the fields that follow carry no labels, so another
        // layout could not be told apart from this one.
        if (version != Recording::kVersion)
            return fault("replay format version " + std::to_string(version) + " is not the one this build reads (" +
                         std::to_string(Recording::kVersion) + ")");
        uint64_t fps = 0, stage = 0;
        int64_t offset = 0;
        // The operands of && run left to right, which keeps the reads in file order and stops them
        // at the first fault. Values that need a narrower type wait in locals and are stored by
        // the last operand, once their ranges have been checked.
        return inRange<uint64_t>("the seed", in_.varint(), 0, kMaxSeed, r.seed) &&
               inRange<uint64_t>("the frame rate", in_.varint(), 1, kMaxFps, fps) &&
               inRange<int64_t>("the clock start", in_.signedVarint(), kEarliestClockMs, kLatestClockMs, r.clockStartMs) &&
               inRange<int64_t>("the time zone's offset in minutes", in_.signedVarint(), -kMaxUtcOffsetMinutes,
                                kMaxUtcOffsetMinutes, offset) &&
               inRange<uint64_t>("the stage", in_.varint(), 0, 3, stage) &&
               inRange<uint64_t>("the frame count", in_.varint(), 0, kMaxFrames, r.frames) &&
               (r.fps = uint32_t(fps), r.stage = int32_t(stage), r.utcOffsetMinutes = int32_t(offset), true);
    }

    bool savedValues(Recording& r) {
        uint64_t n = 0;
        // A key may appear only once, so there cannot be more saved values than published fields.
        if (!inRange<uint64_t>("the saved value count", in_.varint(), 0, publishedFields().size(), n)) return false;
        for (uint64_t i = 0; i < n; ++i) {
            std::string key;
            if (!text("saved value " + std::to_string(i) + "'s key", 64, key)) return false;
            const PublishedField* f = findSaveKey(key);
            if (!f) return fault("saved value " + std::to_string(i) + ": '" + key + "' is not a saved key");
            // A linear search is enough here, because the list is no longer than the published
            // fields.
            for (const SavedValue& earlier : r.saved)
                if (earlier.key == f->saveKey) return fault("saved value '" + key + "' appears twice");
            Value v;
            // The file does not hold the kind. Giving a field another kind therefore changes how
            // its bytes are read, and may need a new format version.
            v.kind = f->kind;
            if (!value(v, key)) return false;
            r.saved.push_back({f->saveKey, std::move(v)});
        }
        return true;
    }

    // Reads one value in the form that writeValue gives it. v.kind must be set beforehand, as it
    // selects how the bytes are read.
    bool value(Value& v, const std::string& key) {
        const std::string what = "the saved value '" + key + "'";
        switch (v.kind) {
            case Value::Kind::Bool: {
                uint64_t b = 0;
                if (!inRange<uint64_t>(what.c_str(), in_.byte(), 0, 1, b)) return false;
                v.number = double(b);
                return true;
            }
            case Value::Kind::Float: {
                float f = bitsFloat(in_.fixed32());
                if (in_.failed()) return fault("the file ends inside " + what);
                v.number = f;   // a damaged store's value stays as it was: the load judges it
                return true;
            }
            case Value::Kind::IntArray: {
                uint64_t n = 0;
                // The length is limited before the loop, so a damaged count cannot make the array
                // grow without bound. Each element must fit 32 bits, which a double holds exactly.
                if (!inRange<uint64_t>((what + "'s length").c_str(), in_.varint(), 0, kMaxArrayLength, n)) return false;
                for (uint64_t i = 0; i < n; ++i) {
                    int64_t e = 0;
                    if (!inRange<int64_t>(what.c_str(), in_.signedVarint(), INT32_MIN, INT32_MAX, e)) return false;
                    v.array.push_back(double(e));
                }
                return true;
            }
            case Value::Kind::DateTime:
                // With half the 64-bit range on either side, the difference of two accepted times
                // still fits in an int64_t.
                return inRange<int64_t>(what.c_str(), in_.signedVarint(), INT64_MIN / 2, INT64_MAX / 2, v.time.ms);
            default: {
                int64_t e = 0;
                if (!inRange<int64_t>(what.c_str(), in_.signedVarint(), INT32_MIN, INT32_MAX, e)) return false;
                v.number = double(e);
                return true;
            }
        }
    }

    bool events(Recording& r) {
        uint64_t n = 0;
        // Each event takes two bytes at least, so a count beyond that is damage, not a long run.
        const uint64_t count = in_.varint();
        // The count is read in its own statement because the order in which arguments are
        // evaluated is not fixed, and left() must be taken after it. With 10 bytes left, at most 5
        // events are accepted, which also bounds the reserve below.
        if (!inRange<uint64_t>("the event count", count, 0, in_.left() / 2, n)) return false;
        r.events.reserve(size_t(n));
        uint64_t frame = 0;
        // Holds the last pointer position across events of other kinds, as pointer_ does in
        // EventWriter.
        Vec2 pointer;
        for (uint64_t i = 0; i < n; ++i) {
            ReplayEvent e;
            const std::string at = "event " + std::to_string(i);
            uint64_t step = 0;
            // The first event must lie on frame 1 or later; after that a step of 0 means the same
            // frame. As frame never passes r.frames, the subtraction cannot wrap: at frame 98 of
            // 100, a step of 3 is refused because the limit is 2.
            if (!inRange<uint64_t>((at + "'s frame step").c_str(), in_.varint(), i == 0 ? 1 : 0, r.frames - frame, step))
                return false;
            frame += step;
            e.frame = frame;
            uint8_t tag = in_.byte();
            if (in_.failed()) return fault("the file ends inside " + at);
            if (tag == kCommandTag) {
                e.kind = ReplayEvent::Kind::Command;
                if (!text(at + "'s driver line", kMaxCommandBytes, e.command)) return false;
                if (e.command.find_first_of("\r\n") != std::string::npos) return fault(at + ": the driver line holds a line break");
            } else if (tag == kFrameTimeTag) {
                e.kind = ReplayEvent::Kind::FrameTime;
                uint64_t micros = 0;
                if (!inRange<uint64_t>((at + "'s frame time").c_str(), in_.varint(), 1, kMaxFrameMicros, micros)) return false;
                e.frameMicros = uint32_t(micros);
            } else if (tag < uint8_t(InputEvent::Kind::Count)) {
                // The tag has been found to be below Count, so the cast gives a declared kind.
                e.input.kind = InputEvent::Kind(tag);
                if (!input(e.input, pointer, at)) return false;
            } else {
                return fault(at + ": unknown kind " + std::to_string(tag));
            }
            r.events.push_back(std::move(e));
        }
        return true;
    }

    bool coordinate(float& v, float previous, const std::string& at) {
        uint64_t code = in_.varint();
        if (in_.failed()) return fault("the file ends inside " + at + "'s pointer position");
        // 1 announces raw float bits, any other odd number is refused, and an even number is a
        // step.
        if (code == 1) {
            v = bitsFloat(in_.fixed32());
            if (in_.failed()) return fault("the file ends inside " + at + "'s pointer position");
        } else if (code & 1) {
            return fault(at + ": a pointer position of unknown form");
        } else {
            // writeCoordinate makes steps only from whole positions, so a step after a fractional
            // one cannot come from it.
            if (!whole(previous)) return fault(at + ": a pointer step from a position that is not a whole number");
            uint64_t z = code >> 1;
            // Undoes the zigzag: a code of 10 gives 5, then -3, and from 10 the position becomes
            // 7. Adding in double keeps a huge damaged step from overflowing an integer; the check
            // below then refuses it.
            v = float(double(previous) + double(int64_t(z >> 1) ^ -int64_t(z & 1)));
        }
        // Applies to both forms. The isfinite test is needed for NaN, which would pass the size
        // comparison.
        if (!std::isfinite(v) || std::fabs(v) > kMaxPointerOffset)
            return fault(at + ": the pointer position " + std::to_string(v) + " is off the canvas by far");
        return true;
    }

    bool input(InputEvent& e, Vec2& pointer, const std::string& at) {
        using K = InputEvent::Kind;
        switch (e.kind) {
            case K::PointerDown:
            case K::PointerMove:
            case K::PointerUp:
                if (!coordinate(e.at.x, pointer.x, at) || !coordinate(e.at.y, pointer.y, at)) return false;
                // Updated after both coordinates, and only by pointer events, just as
                // EventWriter::add does; otherwise later steps would start from the wrong place.
                pointer = e.at;
                return true;
            case K::ActionDown:
            case K::ActionUp: {
                uint64_t a = 0;
                // The byte must be below Action::Count before it is cast, so that e.action names a
                // declared action.
                if (!inRange<uint64_t>((at + "'s action").c_str(), in_.byte(), 0, uint64_t(Action::Count) - 1, a)) return false;
                e.action = Action(a);
                return true;
            }
            case K::Stick:
                e.value = bitsFloat(in_.fixed32());
                if (in_.failed()) return fault("the file ends inside " + at);
                // Written as a negated comparison so that NaN, for which each comparison is false,
                // is refused along with values beyond 2.
                if (!(std::fabs(e.value) <= 2)) return fault(at + ": a stick deflection of " + std::to_string(e.value));
                return true;
            case K::Focus: {
                uint64_t f = 0;
                if (!inRange<uint64_t>((at + "'s focus").c_str(), in_.byte(), 0, 1, f)) return false;
                e.value = float(f);
                return true;
            }
            case K::Count: break;
        }
        return fault(at + ": unknown input kind");
    }

    bool hashes(Recording& r) {
        uint64_t n = 0;
        const uint64_t count = in_.varint();
        // Each hash takes eight bytes, so 20 bytes left allow at most 2. As with the events, the
        // count is read first and the limit taken afterwards.
        if (!inRange<uint64_t>("the state hash count", count, 0, in_.left() / 8, n)) return false;
        r.hashes.reserve(size_t(n));
        for (uint64_t i = 0; i < n; ++i) r.hashes.push_back(in_.fixed64());
        return !in_.failed() || fault("the file ends inside the state hashes");
    }

    ByteReader in_;
    std::string error_;
};

}  // namespace

// Appends one event as its distance in frames from the previous one, a tag byte and its data.
// Frames 5, 5 and 9 are written as 5, 0 and 4. An event with an earlier frame than the last would
// wrap the unsigned difference into a huge step, which the decoder refuses.
void EventWriter::add(const ReplayEvent& e) {
    w_.varint(e.frame - frame_);
    frame_ = e.frame;
    ++count_;
    switch (e.kind) {
        case ReplayEvent::Kind::Command:
            w_.byte(kCommandTag);
            w_.text(e.command);
            break;
        case ReplayEvent::Kind::FrameTime:
            w_.byte(kFrameTimeTag);
            w_.varint(e.frameMicros);
            break;
        case ReplayEvent::Kind::Input: {
            using K = InputEvent::Kind;
            // The enum's number goes into the file as it is, so reordering InputEvent::Kind
            // changes the meaning of replays already written. The same holds for Action below.
            w_.byte(uint8_t(e.input.kind));
            switch (e.input.kind) {
                case K::PointerDown:
                case K::PointerMove:
                case K::PointerUp:
                    writeCoordinate(w_, e.input.at.x, pointer_.x);
                    writeCoordinate(w_, e.input.at.y, pointer_.y);
                    pointer_ = e.input.at;
                    break;
                case K::ActionDown:
                case K::ActionUp: w_.byte(uint8_t(e.input.action)); break;
                case K::Stick: w_.fixed32(floatBits(e.input.value)); break;
                // Reduced to 0 or 1, the only values the decoder accepts for focus.
                case K::Focus: w_.byte(e.input.value != 0); break;
                case K::Count: break;
            }
            break;
        }
    }
}

// Writes the sections in the order in which Decoder::run reads them, without checking ranges
// itself: a value outside the decoder's limits is written and then refused on reading.
std::vector<uint8_t> encodeRecording(const Recording& r, EventWriter& events) {
    ByteWriter w;
    for (char c : kMark) w.byte(uint8_t(c));
    w.varint(Recording::kVersion);
    w.varint(r.seed);
    w.varint(r.fps);
    w.signedVarint(r.clockStartMs);
    w.signedVarint(r.utcOffsetMinutes);
    w.varint(uint64_t(r.stage));
    w.varint(r.frames);
    w.varint(r.saved.size());
    for (const SavedValue& v : r.saved) {
        w.text(v.key);
        writeValue(w, v.value);
    }
    w.varint(events.count());
    // The coded events can be copied as they are, since their steps depend on one another and not
    // on where they lie in the file.
    w.bytes().insert(w.bytes().end(), events.bytes().begin(), events.bytes().end());
    w.varint(r.hashes.size());
    for (uint64_t h : r.hashes) w.fixed64(h);
    // bytes() gives access to the writer's own buffer, so the move hands that buffer over and
    // saves a copy of the whole file.
    return std::move(w.bytes());
}

// Codes the list through a fresh EventWriter, so r.events must already be in frame order.
std::vector<uint8_t> encodeRecording(const Recording& r) {
    EventWriter events;
    for (const ReplayEvent& e : r.events) events.add(e);
    return encodeRecording(r, events);
}

std::optional<Recording> decodeRecording(const uint8_t* data, size_t size, std::string& error) {
    return Decoder(data, size).run(error);
}

std::optional<Recording> readRecording(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    // A replay of two simulated days stays well under this; a bigger file is not one.
    constexpr std::streamoff kMaxBytes = 256 << 20;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0);
    // tellg gives -1 when the size cannot be found, which the first test catches. Both tests come
    // before the contents are loaded into memory.
    if (size < 0 || size > kMaxBytes) {
        error = "the replay " + path + " is not a replay file (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    auto r = decodeRecording(bytes.data(), bytes.size(), why);
    // The decoder sees only bytes, so the path is added here. On success error keeps whatever it
    // held.
    if (!r) error = "the replay " + path + " cannot be played: " + why;
    return r;
}

}  // namespace qb::replay
