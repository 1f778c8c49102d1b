#include <gtest/gtest.h>

#include "support/Game.h"
#include "content/Content.h"
#include "drops/DropMaker.h"
#include "enemies/Health.h"
#include "flow/ScreenCover.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// Hears the battle's boss defeats, as the run manager does.
struct DefeatProbe : GameComponent {
    int heard = 0;
    void awake() override { game().events.bossDefeated.connect(*this, &DefeatProbe::hear); }
    void hear() { ++heard; }
};

// In the real Battle scene, before "START": the boss's death is told (the stage cycle waiting for
// it goes on) at the end of its 1.3 s death sequence, in the frame its drops appear and it is removed.
TEST(BossDefeat, IsToldWhenItIsRemoved) {
    TestWorld t(11);
    World& w = t.world;
    content::registerContent(w);
    qb::testing::game().progress.runsPlayed = 1;
    qb::testing::game().run.stage = 0;
    w.loadSceneNow("Battle");
    t.run(1);
    game().figures.startStage(0);   // the figures the stage script sets at "START"
    DefeatProbe& probe = w.create("probe").add<DefeatProbe>();

    Object& boss = w.instantiate(w.templ("Enemy/Stage0/Boss00"), game().battle.canvas.get(),
                                 {0, 1000, 0});
    ObjRef ref(boss);
    t.run(0.5);
    boss.get<Health>()->Damage(100000);
    int frames = 0;
    while (probe.heard == 0 && frames < 100) {
        EXPECT_TRUE(ref.alive());
        t.frame();
        ++frames;
    }
    EXPECT_EQ(probe.heard, 1);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(qb::testing::game().battle.coinDrops.size(), 10u);
    EXPECT_EQ(qb::testing::game().battle.expDrops.size(), 4u);
    EXPECT_EQ(qb::testing::game().run.score, 50);
    EXPECT_NEAR(double(frames) / t.fps, 1.3, 0.05);
}

}  // namespace
}  // namespace qb::testing
