// Replays through the real program: a recorded run plays back to the same summary and state
// hashes, a change to its input or saved state is found at the second it makes a difference,
// and a file that is no replay is refused. The stored replays in replays/ are played on every
// test run, so a change of the game's behaviour shows as a desync (record them anew with
// scripts/record-replays.sh when the change is deliberate).
#include <algorithm>
#include <functional>

#include "app/Driver.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayFile.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;
namespace fs = std::filesystem;
using namespace qb::replay;

const fs::path kStored = fs::path(QB_TEST_SOURCE_DIR) / "replays";
const std::string kClock = " --clock 2030-01-02T03:04:05Z";

std::string summaryOf(const std::string& out) {
    size_t at = out.rfind("{\"summary\"");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

class Replay : public Driver {
protected:
    // A data folder with a returning player's saves and no replays yet.
    void prepare() {
        Outcome r = exec("--headless --data " + data.string() + kClock + " --script " +
                         (kStored / "returning-player.txt").string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        fs::remove_all(data / "replays");
    }
    Outcome autoplay(int stage, int seconds) {
        return exec("--headless --data " + data.string() + kClock + " --seed 4 --autoplay --stage " +
                    std::to_string(stage) + " --seconds " + std::to_string(seconds));
    }
    static Outcome replay(const fs::path& file) { return exec("--headless --replay " + file.string()); }
    Recording read(const fs::path& file) {
        std::string error;
        auto r = readRecording(file, error);
        EXPECT_TRUE(r) << error;
        return r ? *r : Recording{};
    }
    fs::path write(const Recording& r, const std::string& name) {
        fs::path file = data / name;
        std::string error;
        EXPECT_TRUE(writeFileAtomically(file, encodeRecording(r), error)) << error;
        return file;
    }
};

// A short run of the bot on each stage, recorded as it played, replays to its summary.
TEST_F(Replay, EachStagesRunReplaysToTheSameSummary) {
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        prepare();
        Outcome played = autoplay(stage, 20);
        ASSERT_EQ(played.exitCode, 0) << played.out;
        const fs::path last = ReplayArchive::lastFile(data, stage);
        Recording r = read(last);
        EXPECT_EQ(r.stage, stage);
        EXPECT_EQ(r.frames, 600u);
        EXPECT_EQ(r.hashes.size(), 20u) << "a state hash for each second";
        Outcome replayed = replay(last);
        EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
        EXPECT_EQ(summaryOf(replayed.out), summaryOf(played.out));
        EXPECT_NE(summaryOf(played.out), "");
    }
}

// A hand-played script replays too: its driver lines (set, clock) run again where they ran.
TEST_F(Replay, AScriptedRunReplaysWithItsDriverLines) {
    prepare();
    Outcome played = exec("--headless --data " + data.string() + kClock + " --seed 5 --script " +
                          (kStored / "scripted.txt").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    const fs::path last = ReplayArchive::lastFile(data, 1);
    Outcome replayed = replay(last);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_EQ(summaryOf(replayed.out), summaryOf(played.out));
    const Recording r = read(last);
    EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [](const ReplayEvent& e) {
        return e.command == "set PlayerStatus.Havecoin 500";
    }));
}

// The first run of a stage sets its best; a run that only equals it leaves the kept best alone.
TEST_F(Replay, TheRunThatSetsAStagesBestIsKept) {
    prepare();
    Outcome played = autoplay(2, 90);
    ASSERT_EQ(played.exitCode, 0) << played.out;
    // Two runs of the same score: the first sets the best, the second only equals it.
    ASSERT_NE(summaryOf(played.out).find("\"runs\": 2, \"score\": 0, \"best_score\": 0"), std::string::npos)
        << played.out;
    const Recording best = read(ReplayArchive::bestFile(data, 2));
    const Recording last = read(ReplayArchive::lastFile(data, 2));
    ASSERT_GT(best.frames, 0u);
    EXPECT_LT(best.frames, last.frames);
    Outcome replayed = replay(ReplayArchive::bestFile(data, 2));
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("\"runs\": 1,"), std::string::npos) << replayed.out;
    EXPECT_FALSE(fs::exists(ReplayArchive::bestFile(data, 1))) << "no run on stage 1, no best";
}

// A run played fourteen hours east of UTC dates its board entries a day later than UTC does at
// noon: its replay keeps to the zone it was recorded in, wherever it plays.
TEST_F(Replay, ARunReplaysInTheTimeZoneItWasPlayedIn) {
    prepare();
    Outcome played = exec("--headless --data " + data.string() +
                              " --clock 2030-01-02T12:00:00Z --seed 4 --autoplay --stage 2 --seconds 40",
                          "env TZ='<+14>-14'");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    const Recording r = read(ReplayArchive::lastFile(data, 2));
    EXPECT_EQ(r.utcOffsetMinutes, 14 * 60);
    const auto board = std::find_if(r.saved.begin(), r.saved.end(),
                                    [](const qb::SavedValue& v) { return v.key == "RankingBoard2"; });
    ASSERT_NE(board, r.saved.end());
    Outcome replayed = exec("--headless --replay " + ReplayArchive::lastFile(data, 2), "env TZ=UTC");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_EQ(summaryOf(replayed.out), summaryOf(played.out));
    EXPECT_NE(summaryOf(played.out).find("\"runs\": 1"), std::string::npos) << "a run reached the board";
}

struct Tamper {
    const char* name;
    // Changes the recording; returns the second the change must be found in.
    std::function<int(Recording&)> change;
};

// The first pointer move in the battle on the last frame of a second: the heroes stand
// elsewhere when that second's hash is taken.
int moveAPointer(Recording& r) {
    for (ReplayEvent& e : r.events)
        if (e.input.kind == qb::InputEvent::Kind::PointerMove && e.frame > 10 * r.fps && e.frame % r.fps == 0) {
            e.input.at.x += e.input.at.x > 0 ? -200 : 200;
            return int(e.frame / r.fps);
        }
    ADD_FAILURE() << "no pointer move to change";
    return 0;
}

TEST_F(Replay, AChangedInputOrSavedStateIsFoundAtItsSecond) {
    prepare();
    ASSERT_EQ(autoplay(1, 30).exitCode, 0);
    const Recording recorded = read(ReplayArchive::lastFile(data, 1));
    const Tamper cases[] = {
        {"a pointer move", moveAPointer},
        {"the saved coins", [](Recording& r) {
             for (qb::SavedValue& v : r.saved)
                 if (v.key == "Havecoin") v.value.number += 1;
             return 1;
         }},
        {"a key press added", [](Recording& r) {
             // Swapping the heroes moves them at once.
             qb::replay::ReplayEvent swap;
             swap.frame = 20 * r.fps;
             swap.input = {qb::InputEvent::Kind::ActionDown, {}, qb::Action::Swap, 0};
             auto at = std::find_if(r.events.begin(), r.events.end(),
                                    [&](const ReplayEvent& e) { return e.frame >= swap.frame; });
             r.events.insert(at, swap);
             return 20;
         }},
        {"a state hash", [](Recording& r) {
             r.hashes[24] ^= 1;
             return 25;
         }},
    };
    for (const Tamper& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r = recorded;
        const int second = c.change(r);
        Outcome replayed = replay(write(r, "tampered.qbr"));
        EXPECT_EQ(replayed.exitCode, 1) << replayed.out;
        EXPECT_NE(replayed.out.find("replay desync at second " + std::to_string(second) + "\n"), std::string::npos)
            << replayed.out;
    }
}

TEST_F(Replay, WhatIsNoReplayIsRefusedWithAMessage) {
    prepare();
    ASSERT_EQ(autoplay(0, 5).exitCode, 0);
    const fs::path good = ReplayArchive::lastFile(data, 0);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    struct Case {
        const char* name;
        std::string content;   // empty: no file
        const char* message;
    };
    const Case cases[] = {
        {"no file", "", "cannot read the replay"},
        {"a script", "run 5\n", "cannot be played: not a replay file"},
        {"half a replay", bytes.substr(0, bytes.size() / 2), "cannot be played: the file ends inside"},
        {"a later format", bytes.substr(0, 4) + '\x09' + bytes.substr(5), "replay format version 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = data / "case.qbr";
        fs::remove(file);
        if (!c.content.empty()) std::ofstream(file, std::ios::binary) << c.content;
        Outcome r = replay(file);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("summary"), std::string::npos) << "nothing was played";
    }
    Outcome mixed = exec("--headless --autoplay --replay " + good.string());
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_NE(mixed.out.find("--replay takes the seed"), std::string::npos) << mixed.out;
}

// The stored runs of every stage replay without a desync on this build.
TEST_F(Replay, TheStoredRunsOfEveryStagePlayBackUnchanged) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kStored))
        if (e.path().extension() == ".qbr") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (int stage = 0; stage < 4; ++stage) {
        const fs::path f = kStored / ("autoplay-stage" + std::to_string(stage) + ".qbr");
        EXPECT_NE(std::find(files.begin(), files.end(), f), files.end()) << f;
        EXPECT_EQ(read(f).stage, stage);
    }
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.filename().string());
        EXPECT_GE(read(f).frames, 1800u) << "a minute or more";
        Outcome r = replay(f);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out.find("desync"), std::string::npos) << r.out;
    }
}

}  // namespace
