/*
 * Checks the battle background inside a loaded battle scene. The picture must follow the stage,
 * and the tiles must slide down, wrap to the top and together cover the screen. `slides` gathers
 * the scrolling components, through which the tests reach each tile's picture and object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/BackgroundScroll.h"
#include "support/BattleWorld.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

std::vector<BackgroundScroll*> slides(World& w) {
    std::vector<BackgroundScroll*> out;
    w.forEachComponent([&](Component& c) {
        if (auto* s = dynamic_cast<BackgroundScroll*>(&c)) out.push_back(s);
    });
    return out;
}

TEST(BattleBackground, ShowsTheCurrentStagesPicture) {
    for (int stage : {0, 3}) {
        // The constructor sets the stage before loading the scene, so each stage needs its own
        // battle.
        BattleWorld b(stage);
        b.t.frame();
        const Sprite expected = b.w.sprites().find("bg" + std::to_string(stage));
        ASSERT_TRUE(expected.valid());
        ASSERT_FALSE(slides(b.w).empty());
        for (BackgroundScroll* s : slides(b.w)) EXPECT_EQ(s->image->sprite, expected) << "stage " << stage;
    }
}

TEST(BattleBackground, SlidesSixPerStepAndJumpsBackToTheTop) {
    BattleWorld b;
    b.t.fps = 50;   // one physics step a frame
    b.t.frame();
    Object& tile = slides(b.w)[0]->object();
    tile.position = {0, -2190, 0};
    // Each step takes 6 off; the third would reach -2208 and comes out at 2208 instead, a jump of
    // 4416, after which the slide goes on.
    const float expected[] = {-2196, -2202, 2208, 2202};
    for (float y : expected) {
        b.t.frame();
        EXPECT_EQ(tile.position, Vec3(0, y, 0));
    }
}

TEST(BattleBackground, TheTilesStayOneTileApartAndCoverTheScreen) {
    BattleWorld b;
    for (int second = 0; second < 40; ++second) {
        b.t.run(1);
        auto s = slides(b.w);
        ASSERT_EQ(s.size(), 2u);
        float bottom = 1e9f, top = -1e9f, height = 0;
        for (BackgroundScroll* slide : s) {
            const Object& o = slide->object();
            // A negative scale mirrors a tile, so the height is taken without its sign.
            height = std::fabs(slide->image->size.y * o.worldScale().y);
            bottom = std::min(bottom, o.worldPosition().y - height / 2);
            top = std::max(top, o.worldPosition().y + height / 2);
        }
        // Edge to edge: the two tiles span twice their height without a gap.
        EXPECT_NEAR(top - bottom, 2 * height, 0.01f) << "after " << second << " s";
        EXPECT_LE(bottom, -kCanvasHeight / 2) << "after " << second << " s";
        EXPECT_GE(top, kCanvasHeight / 2) << "after " << second << " s";
    }
}

}  // namespace
}  // namespace qb::testing
