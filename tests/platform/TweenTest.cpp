/*
 * Checks tweens against a World that is stepped by whole frames, so the expected values follow
 * from frame counts and not from a clock. Tests that pass runFrames a rate use 40 frames per
 * second; where no rate is given, the expected numbers fit 30 per second. Tweens start through
 * w.tweens(), and the returned handle is later used to ask whether the tween is active or to stop
 * it. Completion callbacks write to locals of the test, which are read after further frames to
 * show whether and when they ran.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Hooks.h"

namespace qb::testing {
namespace {

struct EaseCase {
    std::optional<Ease> ease;   // none: the default
    int frames;                 // at 40 fps over a 1 s tween
    float expected;             // x of a tween from 0 to 100
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, ValueAtAFractionOfTheDuration) {
    const EaseCase c = GetParam();
    World w;
    Object& o = w.create("Window");
    auto b = w.tweens().moveX(o, 100, 1);
    // Without an ease the builder is left as moveX returned it. Those cases expect the same 75 at
    // half time as Ease::OutQuad, which pins the default curve.
    if (c.ease) b.ease(*c.ease);
    runFrames(w, c.frames, 40);
    EXPECT_NEAR(o.position.x, c.expected, 1e-3);
}

// Out-quad is 1 - (1 - t)^2: 10 of 40 frames give t = 0.25, so 1 - 0.5625 = 0.4375, or 43.75 of
// 100. The 60-frame case runs half a second past the end.
INSTANTIATE_TEST_SUITE_P(Cases, Easing,
                         ::testing::Values(EaseCase{std::nullopt, 20, 75},        // out-quad at half time
                                           EaseCase{std::nullopt, 10, 43.75f},
                                           EaseCase{Ease::OutQuad, 20, 75},
                                           EaseCase{Ease::Linear, 10, 25},
                                           EaseCase{Ease::Linear, 20, 50},
                                           EaseCase{Ease::Linear, 60, 100}));   // held at the end

TEST(Tweens, RotationTo360TurnsTheFullCircleCounterclockwise) {
    World w;
    Object& circle = w.create("SummonEffect");
    // 1.2 s at 40 fps is 48 frames, so each frame turns 7.5 degrees: 90 after 12 frames and 180
    // after 24. An angle of 360 looks like 0, so a tween taking the shortest way would not move at
    // all.
    w.tweens().rotateTo(circle, 360, 1.2).ease(Ease::Linear);
    float last = 0;
    for (int f = 1; f <= 48; ++f) {
        runFrames(w, 1, 40);
        // A rotation wrapped back into 0 to 360 would drop on the last frame and fail here.
        ASSERT_GE(circle.rotation, last) << "frame " << f;
        last = circle.rotation;
        if (f == 12) {
            EXPECT_NEAR(circle.rotation, 90, 1e-3);
        }
        if (f == 24) {
            EXPECT_NEAR(circle.rotation, 180, 1e-3);
        }
    }
    EXPECT_FLOAT_EQ(circle.rotation, 360);
}

TEST(Tweens, CompletionRunsOnceWithTheFinalValueInPlace) {
    World w;
    Object& o = w.create("LvUPPoP");
    o.scale = {0.8f, 0.8f, 0.8f};
    std::vector<float> seen;
    // The callback records the scale it finds at that moment, so the test sees whether the end
    // value was written before the call.
    TweenHandle h = w.tweens().scaleTo(o, {1.2f, 1.2f, 1.2f}, 0.8).onComplete([&] { seen.push_back(o.scale.x); });
    runFrames(w, 23);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(w.tweens().active(h));
    runFrames(w, 1);   // 0.8 s
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 1.2f);
    EXPECT_FALSE(w.tweens().active(h));
    runFrames(w, 30);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(Tweens, StopByHandleFreezesTheValueWithoutCompletion) {
    World w;
    Object& o = w.create("Monster");
    Object& other = w.create("Other");
    int completions = 0;
    // 1400 units in 7 s is 200 per second, so 30 frames reach y = -200.
    TweenHandle h = w.tweens().move(o, {0, -1400, 0}, 7).ease(Ease::Linear).onComplete([&] { ++completions; });
    w.tweens().moveY(other, 100, 1).ease(Ease::Linear);
    runFrames(w, 30);
    w.tweens().stop(h);
    const Vec3 at = o.position;
    EXPECT_NEAR(at.y, -200, 1e-2);
    // Ten more seconds, well past the 6 s that were left, so a tween that still ran would have
    // both moved and completed.
    runFrames(w, 300);
    EXPECT_EQ(o.position, at);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(w.tweens().active(h));
    EXPECT_FLOAT_EQ(other.position.y, 100);   // only the stopped one

    // Stopping again, or stopping an empty handle, touches nothing.
    TweenHandle running = w.tweens().moveX(other, 0, 1);
    // The handle is stale and another tween is running by now; a handle must not match a tween
    // started after its own has ended.
    w.tweens().stop(h);
    w.tweens().stop(TweenHandle{});
    EXPECT_EQ(w.tweens().count(), 1u);
    EXPECT_TRUE(w.tweens().active(running));
}

TEST(Tweens, ATweenOfADestroyedObjectEndsSilently) {
    World w;
    Object& o = w.create("Drop");
    int completions = 0;
    TweenHandle h = w.tweens().moveY(o, 500, 0.5).onComplete([&] { ++completions; });
    TweenHandle s = w.tweens().scaleTo(o, {0, 0, 0}, 0.5);
    runFrames(w, 5);
    o.destroy();
    // Both handles read inactive straight after destroy(), before another frame runs.
    EXPECT_FALSE(w.tweens().active(h));
    EXPECT_FALSE(w.tweens().active(s));
    runFrames(w, 30);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(w.tweens().count(), 0u);
}

TEST(Tweens, StopAllOnWorksForAnObjectDestroyedThisFrame) {
    World w;
    Object& o = w.create("Coin");
    int completions = 0;
    w.tweens().moveX(o, 10, 1).onComplete([&] { ++completions; });
    o.destroy();
    // No frame runs between destroy() and this call, so the reference must still be usable and the
    // count must drop at once.
    w.tweens().stopAllOn(o);
    EXPECT_EQ(w.tweens().count(), 0u);
}

TEST(Tweens, TweensStartedTogetherInACompletionKeepTheSamePace) {
    World w;
    Object& a = w.create("A");
    Object& b = w.create("B");
    Object& lead = w.create("Lead");
    // 0.25 s is 7.5 frames, so the callback runs on the eighth, while tweens are being advanced.
    // If only one of the two new tweens got a step in that same pass, they would stay about 3.3
    // units apart.
    w.tweens().moveX(lead, 1, 0.25).onComplete([&] {
        w.tweens().moveX(a, 100, 1).ease(Ease::Linear);
        w.tweens().moveX(b, 100, 1).ease(Ease::Linear);
    });
    for (int f = 0; f < 60; ++f) {
        runFrames(w, 1);
        ASSERT_FLOAT_EQ(a.position.x, b.position.x) << "frame " << f;
    }
    EXPECT_FLOAT_EQ(a.position.x, 100);
}

TEST(Tweens, VolumeTweensMoveTheSoundSource) {
    World w;
    w.sound().setMusicVolume(1);
    bool faded = false;
    w.tweens().musicVolume(0, 1).ease(Ease::Linear).onComplete([&] { faded = true; });
    runFrames(w, 15);
    EXPECT_NEAR(w.sound().musicVolume(), 0.5f, 1e-3);
    runFrames(w, 15);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(w.sound().musicVolume(), 0);
}

}  // namespace
}  // namespace qb::testing
