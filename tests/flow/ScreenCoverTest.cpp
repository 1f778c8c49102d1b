/*
 * Runs one fading cover in a simulated world and reads its cutoutRange, which goes from 0 when
 * open to 1 when fully covered. The fixture puts the cover on a panel and steps one frame, so each
 * test starts after that first frame.
 */
#include <gtest/gtest.h>

#include "flow/ScreenCover.h"
#include "platform/Widgets.h"
#include "support/TestWorld.h"

namespace {

struct FadeFixture : ::testing::Test {
    qb::testing::TestWorld t;
    qb::ScreenCover* fade = nullptr;

    void SetUp() override {
        qb::Object& o = t.world.create("Fade");
        o.add<qb::Panel>().size = {100, 100};
        fade = &o.add<qb::ScreenCover>();
        t.frame();
    }
};

TEST_F(FadeFixture, CoversOverItsTimeThenRunsTheAction) {
    bool done = false;
    fade->FadeIn(1.0f, [&] { done = true; });
    t.run(0.5);
    EXPECT_NEAR(fade->cutoutRange, 0.5, 0.05);
    EXPECT_FALSE(done);
    t.run(0.6);
    EXPECT_EQ(fade->cutoutRange, 1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(fade->object().get<qb::Panel>()->color.a, 255);
}

TEST_F(FadeFixture, ANewFadeTakesOverFromTheCurrentCover) {
    fade->FadeIn(1.0f);
    t.run(0.5);
    // Opening from half covered takes half the time.
    fade->FadeOut(1.0f);
    // The cover stands near 0.5 here, so 0.25 s of opening leaves about 0.25, and the next 0.3 s
    // would pass 0 but stops there exactly.
    t.run(0.25);
    EXPECT_NEAR(fade->cutoutRange, 0.25, 0.05);
    t.run(0.3);
    EXPECT_EQ(fade->cutoutRange, 0.0f);
}

TEST_F(FadeFixture, ASecondCopyRemovesItselfAndTimeZeroCoversAtOnce) {
    qb::Object& again = t.world.create("Fade");
    again.add<qb::ScreenCover>();
    t.frame();
    EXPECT_FALSE(again.alive());
    EXPECT_TRUE(fade->object().persistent);
    fade->FadeIn(0);
    t.frame();
    EXPECT_EQ(fade->cutoutRange, 1.0f);
}

}  // namespace
