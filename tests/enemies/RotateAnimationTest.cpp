#include <gtest/gtest.h>

#include "effects/RotateAnimation.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// The first turn comes as the object first runs, then one every `animationTime` seconds of game
// time; a pause (time scale 0) holds it.
TEST(RotateAnimation, TurnsAStepEveryIntervalOfGameTime) {
    TestWorld t;
    auto& spin = t.world.create("Hourglass").add<RotateAnimation>();
    spin.rotate_z = 90;
    spin.animationTime = 0.5f;
    t.frame();
    EXPECT_FLOAT_EQ(spin.object().rotation, 90);
    t.run(1.0);
    EXPECT_FLOAT_EQ(spin.object().rotation, 270);
    t.world.setTimeScale(0);
    t.run(2);
    EXPECT_FLOAT_EQ(spin.object().rotation, 270);
}

}  // namespace
}  // namespace qb::testing
