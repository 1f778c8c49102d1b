// The replay file: what is written reads back the same, and anything damaged or foreign is
// refused with a message that says what is wrong, never played.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "replay/ByteCoding.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayFile.h"

namespace {

using namespace qb;
using namespace qb::replay;
namespace fs = std::filesystem;

// Parameters a kind does not use stay at their defaults. The round-trip test compares every field
// of every event, so an unused one has to read back as that default too.
ReplayEvent inputAt(uint64_t frame, InputEvent::Kind kind, Vec2 at = {}, Action a = Action::Pause, float v = 0) {
    ReplayEvent e;
    e.frame = frame;
    e.input = {kind, at, a, v};
    return e;
}

// A run with one event of every kind and a saved value of every type the store keeps.
Recording everyKind() {
    // The damage cases reach into this run by index: saved[0] and saved[1], and events 0, 1, 2, 5,
    // 7, 10 and 11. Inserting an entry before one of them shifts what those cases damage and the
    // event numbers in their messages.
    Recording r;
    r.seed = 9007199254740991ull;
    r.fps = 60;
    r.clockStartMs = 1893553445123;
    r.utcOffsetMinutes = -570;   // UTC-9:30
    r.stage = 3;
    // Equals the frame of the last event, so the run also covers an event on its very last frame.
    r.frames = 200;
    r.saved = {{"Havecoin", Value::ofInt(-7)},
               {"FirstLogin", Value::ofBool(true)},
               {"AudioVolume", Value::ofFloat(0.3f)},
               {"RankingBoard2", valueOf(std::vector<int>{500, 20300102, -1})},
               {"endtime", Value::ofTime({1893553445999})}};
    using K = InputEvent::Kind;
    // Frames may repeat but never go back. The pointer moves mix whole and fractional positions,
    // since the two are written in different ways.
    r.events = {inputAt(1, K::PointerDown, {0, -1100}),
                inputAt(1, K::PointerMove, {12, -1100}),
                inputAt(2, K::PointerMove, {12.25f, -1099.5f}),
                inputAt(2, K::PointerMove, {-300, 1344}),
                inputAt(40, K::PointerUp, {-300, 1344}),
                inputAt(40, K::ActionDown, {}, Action::Swap),
                inputAt(41, K::ActionUp, {}, Action::Swap),
                inputAt(50, K::Stick, {}, Action::Pause, -0.75f),
                inputAt(60, K::Focus, {}, Action::Pause, 0),
                inputAt(61, K::Focus, {}, Action::Pause, 1)};
    ReplayEvent line;
    // The same frame as the focus event before it, giving a frame step of 0 between two kinds of
    // event.
    line.frame = 61;
    line.kind = ReplayEvent::Kind::Command;
    line.command = "set PlayerStatus.Havecoin 500";
    r.events.push_back(line);
    ReplayEvent time;
    // 139 frames after the driver line at 61; the case that shortens the run relies on this step.
    time.frame = 200;
    time.kind = ReplayEvent::Kind::FrameTime;
    time.frameMicros = 33334;
    r.events.push_back(time);
    // A mixed pattern, all bits clear and all bits set, so a lost or sign-extended byte would
    // show. The last damage case depends on there being three.
    r.hashes = {0x0123456789abcdefull, 0, ~0ull};
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Recording r = everyKind();
    const std::vector<uint8_t> bytes = encodeRecording(r);
    std::string error;
    auto back = decodeRecording(bytes.data(), bytes.size(), error);
    // Stops here on failure, because everything below dereferences the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->fps, r.fps);
    EXPECT_EQ(back->clockStartMs, r.clockStartMs);
    EXPECT_EQ(back->utcOffsetMinutes, r.utcOffsetMinutes);
    EXPECT_EQ(back->stage, r.stage);
    EXPECT_EQ(back->frames, r.frames);
    // The sizes must match before the loop indexes both lists; the events are guarded the same
    // way.
    ASSERT_EQ(back->saved.size(), r.saved.size());
    for (size_t i = 0; i < r.saved.size(); ++i) {
        SCOPED_TRACE(std::string(r.saved[i].key));
        EXPECT_EQ(back->saved[i].key, r.saved[i].key);
        EXPECT_EQ(back->saved[i].value.toJson(), r.saved[i].value.toJson());
    }
    ASSERT_EQ(back->events.size(), r.events.size());
    for (size_t i = 0; i < r.events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const ReplayEvent &a = back->events[i], &b = r.events[i];
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.input.kind, b.input.kind);
        EXPECT_EQ(a.input.at, b.input.at);   // fractional positions exactly, whole ones as steps
        EXPECT_EQ(a.input.action, b.input.action);
        EXPECT_EQ(a.input.value, b.input.value);
        EXPECT_EQ(a.command, b.command);
        EXPECT_EQ(a.frameMicros, b.frameMicros);
    }
    EXPECT_EQ(back->hashes, r.hashes);
}

// A position of -0 (a finger at the centre line, come from the left) reads back as -0: the
// positions it leads to hash by their bits.
TEST(ReplayFile, APointerAtMinusZeroKeepsItsSign) {
    Recording r;
    r.frames = 2;
    // From 0 to -0 is a step of zero, so a step alone could not carry the sign. The first event,
    // at plain 0, makes sure the sign is not added where it does not belong.
    r.events = {inputAt(1, InputEvent::Kind::PointerDown, {0, 0}), inputAt(2, InputEvent::Kind::PointerMove, {-0.0f, 5})};
    const std::vector<uint8_t> bytes = encodeRecording(r);
    std::string error;
    auto back = decodeRecording(bytes.data(), bytes.size(), error);
    ASSERT_TRUE(back) << error;
    // signbit is needed because -0 == 0 is true, so EXPECT_EQ would accept a lost sign.
    EXPECT_TRUE(std::signbit(back->events[1].input.at.x));
    EXPECT_FALSE(std::signbit(back->events[0].input.at.x));
}

// The file with one part of everyKind() written differently.
struct Damage {
    const char* name;
    // May be empty, as may bytes; the loop calls the ones that are set.
    std::function<void(Recording&)> change;   // to the run before it is written
    std::function<void(std::vector<uint8_t>&)> bytes;   // to the bytes after
    // Matched as a substring, so a case can stop before a limit it does not want to pin down.
    const char* message;   // a part of the error
};

TEST(ReplayFile, DamagedOrForeignFilesAreRefusedWithWhatIsWrong) {
    // Byte 4 is the first after the four-byte mark. Set to 0x81 its top bit promises another byte,
    // which resize(5) has cut off. With 150 frames, the last event's step of 200 - 61 = 139
    // exceeds the 150 - 61 = 89 frames left. The first event's step starts at 1, while later steps
    // may be 0. Count, one past the last enumerator, gives the unknown kind 7 and action 6.
    // Dropping one byte leaves 23 for the hashes, room for two of eight bytes, so a count of 3 is
    // refused.
    const Damage cases[] = {
        {"empty", {}, [](auto& b) { b.clear(); }, "not a replay file"},
        {"another mark", {}, [](auto& b) { b[0] = 'X'; }, "not a replay file"},
        {"a later version", {}, [](auto& b) { b[4] = 2; }, "replay format version 2 is not the one"},   // after the mark
        {"a version cut off", {}, [](auto& b) { b.resize(5); b[4] = 0x81; }, "ends inside the format version"},
        {"no frame rate", [](Recording& r) { r.fps = 0; }, {}, "the frame rate 0 is out of range 1 to 1000"},
        {"a clock before 1970", [](Recording& r) { r.clockStartMs = -5; }, {}, "the clock start -5 is out of range 0 to"},
        {"a clock after 9999", [](Recording& r) { r.clockStartMs = 253402300800000; }, {},
         "the clock start 253402300800000 is out of range"},
        {"a zone a day off", [](Recording& r) { r.utcOffsetMinutes = 1441; }, {},
         "the time zone's offset in minutes 1441 is out of range -1080 to 1080"},
        {"a fifth stage", [](Recording& r) { r.stage = 4; }, {}, "the stage 4 is out of range 0 to 3"},
        {"an unknown saved key", [](Recording& r) { r.saved[0].key = "Havegold"; }, {}, "'Havegold' is not a saved key"},
        {"a key twice", [](Recording& r) { r.saved[1].key = "Havecoin"; r.saved[1].value = Value::ofInt(1); }, {},
         "'Havecoin' appears twice"},
        // Written as a whole number, 1 is the byte 2.
        {"a flag byte of 2", [](Recording& r) { r.saved[1].value.kind = Value::Kind::Int; r.saved[1].value.number = 1; }, {},
         "the saved value 'FirstLogin' 2 is out of range 0 to 1"},
        {"an event after the last frame", [](Recording& r) { r.frames = 150; }, {}, "event 11's frame step 139 is out of range 0 to 89"},
        {"an event before the first frame", [](Recording& r) { r.events[0].frame = 0; r.events[1].frame = 0; }, {},
         "event 0's frame step 0 is out of range 1 to"},
        {"an unknown event kind", [](Recording& r) { r.events[5].input.kind = InputEvent::Kind::Count; }, {},
         "event 5: unknown kind 7"},
        {"an unknown action", [](Recording& r) { r.events[5].input.action = Action::Count; }, {},
         "event 5's action 6 is out of range 0 to 5"},
        {"a stick pushed off the scale", [](Recording& r) { r.events[7].input.value = 40; }, {},
         "event 7: a stick deflection of 40"},
        {"a pointer far off the canvas", [](Recording& r) { r.events[2].input.at.x = 1e9f; }, {},
         "event 2: the pointer position 1000000000"},
        {"a driver line with a break", [](Recording& r) { r.events[10].command = "set A 1\nquit"; }, {},
         "event 10: the driver line holds a line break"},
        {"a driver line too long", [](Recording& r) { r.events[10].command = std::string(70000, 'x'); }, {},
         "event 10's driver line is 70000 bytes long, more than 65536"},
        {"a frame of no time", [](Recording& r) { r.events[11].frameMicros = 0; }, {},
         "event 11's frame time 0 is out of range 1 to"},
        {"a byte after the hashes", {}, [](auto& b) { b.push_back(0); }, "1 bytes follow the state hashes"},
        {"a hash cut off", {}, [](auto& b) { b.pop_back(); }, "the state hash count 3 is out of range 0 to 2"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since change alters the run in place and the damage must not
        // add up.
        Recording r = everyKind();
        if (c.change) c.change(r);
        std::vector<uint8_t> bytes = encodeRecording(r);
        if (c.bytes) c.bytes(bytes);
        std::string error;
        EXPECT_FALSE(decodeRecording(bytes.data(), bytes.size(), error));
        // Checking the text as well proves that the file was refused for the intended damage and
        // not for some other reason.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// A file cut anywhere is refused, whatever part the cut falls in.
TEST(ReplayFile, EveryShortenedFileIsRefused) {
    const std::vector<uint8_t> bytes = encodeRecording(everyKind());
    // Stops one short of the full size, as the whole file is valid. The buffer behind the pointer
    // stays complete, so the decoder has to go by the length it is given.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(decodeRecording(bytes.data(), n, error)) << n << " bytes";
        EXPECT_FALSE(error.empty()) << n << " bytes";
    }
}

TEST(ReplayFile, AVarintLongerThanSixtyFourBitsIsRefused) {
    // After the mark come ten varint bytes of seven bits each, 70 in all. Nine of them hold 63
    // bits, so the tenth has room for one more, but 0x7f sets seven.
    const uint8_t bytes[] = {'Q', 'B', 'R', 'P', 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f};
    std::string error;
    EXPECT_FALSE(decodeRecording(bytes, sizeof bytes, error));
    EXPECT_NE(error.find("format version"), std::string::npos) << error;
}

// Each simulated second ends at the frame that reaches it, however the frame lengths add up.
TEST(SecondMarks, ASecondEndsAtTheFrameThatReachesIt) {
    struct Case {
        double frame;       // seconds a frame
        int frames;
        int firstAt;        // the frame the first second ends in
        int seconds;        // seconds ended after `frames`
    };
    // Thirty frames of 1/30 end the first second at frame 30, and 90 frames end three. At 1/7, 15
    // frames reach about 2.14 seconds, so two have ended. At 2.5, the first frame ends two seconds
    // at once and the second, at 5.0, three more.
    for (const Case& c : {Case{1.0 / 30, 90, 30, 3}, Case{1.0 / 60, 60, 60, 1}, Case{1.0 / 7, 15, 7, 2},
                          Case{2.5, 2, 1, 5}}) {
        SCOPED_TRACE(c.frame);
        // Remembers the seconds already reported, so each case needs its own.
        SecondMarks marks;
        double t = 0;
        int ended = 0, firstAt = 0;
        for (int f = 1; f <= c.frames; ++f) {
            // Adding up frame by frame lets rounding errors gather, so t may land a hair below a
            // whole second; the frame that reaches it must count all the same.
            t += c.frame;
            int n = marks.ended(t);
            // 0 means that no second has ended yet, which works because frames count from 1.
            if (n > 0 && firstAt == 0) firstAt = f;
            ended += n;
        }
        EXPECT_EQ(firstAt, c.firstAt);
        EXPECT_EQ(ended, c.seconds);
    }
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tests in a process get the same folder name, so it is emptied before each one.
        dir = fs::temp_directory_path() / ("qb-replay-write-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

TEST_F(AtomicWrite, ReplacesTheFileWholeAndMakesItsFolder) {
    const fs::path file = dir / "replays" / "best-stage0.qbr";
    std::string error;
    // The folder "replays" does not exist yet, so this first write has to make it. The second then
    // replaces a file that is already there, with longer content.
    ASSERT_TRUE(writeFileAtomically(file, {'o', 'l', 'd'}, error)) << error;
    ASSERT_TRUE(writeFileAtomically(file, {'n', 'e', 'w', '!'}, error)) << error;
    EXPECT_EQ(read(file), "new!");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "replays"), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// Where the new file cannot take the old one's place, the old stays and the error names the file.
TEST_F(AtomicWrite, AFailedWriteLeavesWhatWasThere) {
    const fs::path taken = dir / "best-stage1.qbr";
    // A folder at the target path, with a file in it, cannot be replaced by a regular file, so the
    // write fails at its last step.
    fs::create_directories(taken);
    std::ofstream(taken / "kept") << "old best";
    std::string error;
    EXPECT_FALSE(writeFileAtomically(taken, {'x'}, error));
    EXPECT_NE(error.find("best-stage1.qbr"), std::string::npos) << error;
    EXPECT_EQ(read(taken / "kept"), "old best");
    // Has to come before "plain" is created below, which would be a second entry in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file is left";

    std::ofstream(dir / "plain") << "a file";
    // "plain" is a regular file, so no folder can be made beneath it and the write fails before
    // there is anywhere to put the data.
    EXPECT_FALSE(writeFileAtomically(dir / "plain" / "replays" / "x.qbr", {'x'}, error));
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

}  // namespace
