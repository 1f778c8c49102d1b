/*
 * Checks the coroutine sequences that objects run: how their waits keep time across frames, and
 * what stopping, destroying and restarting do to them. The coroutines report through references to
 * the tests' locals, so those must live as long as frames are run. Tests advance the world with
 * runFrames and then compare what was reported with the frame or time at which it was due.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Hooks.h"

namespace qb::testing {
namespace {

Sequence fiveWaits(World& w, double seconds, std::vector<double>& ends) {
    for (int i = 0; i < 5; ++i) {
        co_await wait(seconds);
        ends.push_back(w.time());
    }
}

// Half the waits run in a nested sequence: it must share the caller's clock.
Sequence tenWaits(World& w, double seconds, double& began, std::vector<double>& ends) {
    // Taken inside the coroutine because the deadlines count from the frame in which it really
    // starts, not from the test's setup.
    began = w.time();
    co_await fiveWaits(w, seconds, ends);
    for (int i = 0; i < 5; ++i) {
        co_await wait(seconds);
        ends.push_back(w.time());
    }
}

// The frame rate and the time scale a run uses.
struct Pace {
    double fps, scale;
};

class WaitDeadlines : public ::testing::TestWithParam<Pace> {};

TEST_P(WaitDeadlines, TenWaitsEndFiveSecondsAfterTheFirstBeganWithinOneFrame) {
    const Pace pace = GetParam();
    World w;
    w.setTimeScale(pace.scale);
    double began = -1;
    std::vector<double> ends;
    auto& h = w.create("Runner").add<Hooks>();
    h.onStart = [&](Hooks& self) { self.startSequence("Count", tenWaits(w, 0.5, began, ends)); };
    // Eight scaled seconds leave room after the five needed. At half speed and 7 fps that is 112
    // frames.
    runFrames(w, int(8 / pace.scale * pace.fps), pace.fps);

    const double frame = pace.scale / pace.fps;   // scaled seconds per frame
    ASSERT_EQ(ends.size(), 10u);
    for (size_t i = 0; i < ends.size(); ++i) {
        double due = began + 0.5 * double(i + 1);
        // The small allowance absorbs rounding in the summed frame times.
        EXPECT_GE(ends[i], due - 1e-9) << "wait " << i << " ended early";
        EXPECT_LT(ends[i], due + frame) << "wait " << i << " drifted past its frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, WaitDeadlines,
                         ::testing::Values(Pace{30, 1}, Pace{7, 1}, Pace{30, 0.5}, Pace{7, 0.5}));

// A wait that should span a whole number of frames. 0.1f is slightly more than 0.1, so compared
// exactly with a double clock it would miss the third frame at 30 fps and end on the fourth.
struct FloatWait {
    float seconds;   // as the game's float fields hold it
    double fps;
    int frames;      // whole frames it spans
};

class FloatWaits : public ::testing::TestWithParam<FloatWait> {};

Sequence countedWaits(float seconds, int& ended) {
    for (;;) {
        co_await wait(seconds);
        ++ended;
    }
}

TEST_P(FloatWaits, AFloatIntervalEndsOnItsOwnFrame) {
    const FloatWait c = GetParam();
    World w;
    int ended = 0;
    w.create("Gun").add<Hooks>().startSequence("AutoShotFront", countedWaits(c.seconds, ended));
    // Twenty waits in a row show an error that builds up as well as one in the first wait. For
    // 0.3f at 50 fps, 14 frames must end nothing and the 15th must end the wait.
    for (int shot = 1; shot <= 20; ++shot) {
        runFrames(w, c.frames - 1, c.fps);
        ASSERT_EQ(ended, shot - 1) << "shot " << shot << " came early";
        runFrames(w, 1, c.fps);
        ASSERT_EQ(ended, shot) << "shot " << shot << " came late";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatWaits,
                         ::testing::Values(FloatWait{0.1f, 30, 3}, FloatWait{0.2f, 60, 12}, FloatWait{0.05f, 60, 3},
                                           FloatWait{0.3f, 50, 15}));

Sequence tick(int& count) {
    for (;;) {
        co_await wait(0.1);
        ++count;
    }
}

TEST(Sequences, StopByNameEndsEverySequenceOfThatNameOnly) {
    World w;
    int blinks = 0, walks = 0;
    auto& h = w.create("Hero").add<Hooks>();
    h.startSequence("Blink", tick(blinks));
    // A second start under the same name runs beside the first and does not replace it; the count
    // of 3 below depends on that.
    h.startSequence("Blink", tick(blinks));
    h.startSequence("Walk", tick(walks));
    runFrames(w, 30);
    EXPECT_EQ(w.sequenceCount(), 3u);

    h.stopSequence("Blink");
    EXPECT_FALSE(h.sequenceRunning("Blink"));
    EXPECT_TRUE(h.sequenceRunning("Walk"));
    // Both blinkers raise the same counter, so a single survivor would still move it past this
    // snapshot.
    const int blinksAtStop = blinks, walksAtStop = walks;
    runFrames(w, 30);
    EXPECT_EQ(blinks, blinksAtStop);
    EXPECT_GT(walks, walksAtStop);
    EXPECT_EQ(w.sequenceCount(), 1u);
}

// The pointer is taken by value and so lives in the coroutine's frame: its use count tells whether
// that frame still exists.
Sequence holdThenMark(std::shared_ptr<int> held, bool& after) {
    co_await wait(1);
    after = true;
    (void)held;
}

TEST(Sequences, DestroyingTheObjectEndsItsSequencesAtOnce) {
    World w;
    auto held = std::make_shared<int>(0);
    bool after = false;
    Object& o = w.create("Monster");
    auto& h = o.add<Hooks>();
    h.startSequence("DeathEffect", holdThenMark(held, after));
    runFrames(w, 3);
    ASSERT_EQ(held.use_count(), 2);   // the waiting sequence holds a copy

    o.destroy();
    EXPECT_EQ(held.use_count(), 1) << "the sequence's frame must go with the object, not at frame end";
    // h is still asked after destroy(), but only before the next frame runs.
    EXPECT_FALSE(h.sequenceRunning("DeathEffect"));
    runFrames(w, 60);
    EXPECT_FALSE(after);
}

TEST(Sequences, StartedOnADestroyedObjectNeverRunsAndLetsGoOfItsFrame) {
    World w;
    auto held = std::make_shared<int>(0);
    bool after = false;
    Object& o = w.create("Monster");
    auto& h = o.add<Hooks>();
    o.destroy();
    // The call to the coroutine has already made a frame with its own copy of held, so a count of
    // 1 afterwards means that this frame was freed.
    h.startSequence("Late", holdThenMark(held, after));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(h.sequenceRunning("Late"));
    runFrames(w, 60);
    EXPECT_FALSE(after);
}

Sequence restartable(Hooks& self, int& restarts) {
    co_await wait(0.2);
    if (restarts < 2) {
        ++restarts;
        self.stopSequence("Loop");   // the usual stop-then-start: the new one must survive
        // self and restarts are read through the running coroutine's frame, so the stop above must
        // not free that frame before this line is done.
        self.startSequence("Loop", restartable(self, restarts));
    }
}

TEST(Sequences, ASequenceMayStopItsOwnNameAndStartAFreshOne) {
    World w;
    int restarts = 0;
    auto& h = w.create("Boss").add<Hooks>();
    h.startSequence("Loop", restartable(h, restarts));
    runFrames(w, 9);   // 0.3 s: the first one has restarted, its successor waits
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(h.sequenceRunning("Loop"));
    // The second run restarts at 0.4 s and the third ends at 0.6 s without another restart, so
    // nothing is left by 1.3 s.
    runFrames(w, 30);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(w.sequenceCount(), 0u);
}

Sequence frames(World& w, std::vector<uint64_t>& seen) {
    // Runs in the frame that starts the sequence: the code before the first co_await does not wait
    // for the next one.
    seen.push_back(w.frameCount());
    co_await nextFrame();
    seen.push_back(w.frameCount());
    co_await nextFrame();
    seen.push_back(w.frameCount());
}

TEST(Sequences, NextFrameResumesInTheFollowingFrameWhereverItWasAsked) {
    World w;
    std::vector<uint64_t> fromUpdate;
    auto& h = w.create("Hero").add<Hooks>();
    h.onUpdate = [&](Hooks& self) {
        if (w.frameCount() == 2) self.startSequence("Step", frames(w, fromUpdate));
    };
    runFrames(w, 6);
    EXPECT_EQ(fromUpdate, (std::vector<uint64_t>{2, 3, 4}));
}

}  // namespace
}  // namespace qb::testing
