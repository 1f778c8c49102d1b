/*
 * Checks that the time scale governs waits, tweens and physics alike, and that physics keeps its
 * rate per scaled second at different frame rates. One small world runs a wait, a linear tween and
 * a moving body side by side, so a part that strays from the common clock shows up against the
 * others.
 */
#include <gtest/gtest.h>

#include "Hooks.h"

namespace qb::testing {
namespace {

Sequence waitThenFlag(double seconds, bool& done) {
    co_await wait(seconds);
    done = true;
}

// The world comes first because the objects below are made from it, in the order of declaration.
// The running wait refers to waited, so a Frozen must not be copied or moved.
struct Frozen {
    World w;
    Object& mover = w.create("Mover");
    Object& faller = w.create("Faller");
    bool waited = false;

    Frozen() {
        faller.add<Body>().velocity = {0, -300};
        mover.add<Hooks>().startSequence("Wait", waitThenFlag(0.5, waited));
        // Linear, so that x is 100 times the elapsed seconds and can be checked at any moment.
        w.tweens().moveX(mover, 100, 1).ease(Ease::Linear);
    }
};

TEST(TimeScale, ZeroFreezesWaitsTweensAndPhysicsUntilItIsRaised) {
    Frozen f;
    runFrames(f.w, 6);   // 0.2 s
    const double time = f.w.time();
    const float x = f.mover.position.x, y = f.faller.position.y;
    const uint64_t steps = f.w.physicsSteps();
    EXPECT_NEAR(x, 20, 0.01);
    EXPECT_NEAR(y, -60, 0.01);

    f.w.setTimeScale(0);
    runFrames(f.w, 120);
    // Compared exactly: at scale zero not even a rounding error may creep in.
    EXPECT_EQ(f.w.time(), time);
    EXPECT_FALSE(f.waited);
    EXPECT_EQ(f.mover.position.x, x);
    EXPECT_EQ(f.faller.position.y, y);
    EXPECT_EQ(f.w.physicsSteps(), steps);

    f.w.setTimeScale(1);
    runFrames(f.w, 8);   // 0.466 s: the wait still has 0.0333 s to go
    EXPECT_FALSE(f.waited);
    runFrames(f.w, 1);
    EXPECT_TRUE(f.waited);
    EXPECT_NEAR(f.mover.position.x, 50, 0.01);
}

TEST(TimeScale, AChangeDuringAFrameCountsFromTheNextFrameForEverything) {
    Frozen f;
    auto& pauser = f.w.create("Pause").add<Hooks>();
    pauser.onUpdate = [&](Hooks&) {
        if (f.w.frameCount() == 3) f.w.setTimeScale(0);
    };
    runFrames(f.w, 10);
    // Three frames of 1/30 s reached the clock, so the tween and the bodies saw the same three.
    EXPECT_NEAR(f.w.time(), 0.1, 1e-9);
    EXPECT_NEAR(f.mover.position.x, 100 * f.w.time(), 1e-3);
    // 0.1 s at fifty steps per second.
    EXPECT_EQ(f.w.physicsSteps(), 5u);
}

struct StepCase {
    double fps, scale;
};

class PhysicsPace : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsPace, FiftyStepsPerScaledSecondAtAnyFrameRate) {
    const StepCase c = GetParam();
    World w;
    w.setTimeScale(c.scale);
    runFrames(w, int(4 * c.fps), c.fps);
    // The last step may fall on either side of the final frame, hence the tolerance of one. At 7
    // fps and half speed, 28 frames must give about 100 steps.
    EXPECT_NEAR(double(w.physicsSteps()), 4 * 50 * c.scale, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, PhysicsPace,
                         ::testing::Values(StepCase{30, 1}, StepCase{7, 1}, StepCase{60, 1}, StepCase{30, 0.5},
                                           StepCase{7, 0.5}));

}  // namespace
}  // namespace qb::testing
