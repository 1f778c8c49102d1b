/*
 * Tests the parts of RunManager that work during a run: the time scale that follows the run state,
 * the level-up pop-up, the counters with their labels, the opening of stages and the rule that
 * there is one manager. The tests mostly write the shared game state directly and then either let
 * time run or call a single method. World time moves only while the scale is above zero, so code
 * that waits for a physics step cannot lift a pause.
 */
#include <gtest/gtest.h>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"
#include "progression/HomeManager.h"

namespace qb::testing {
namespace {

TEST(GameManagerRun, TimeScaleFollowsTheStateUnlessAHeroIsFalling) {
    struct Case {
        GameState state;
        bool falling;
        double before, after;
    };
    // In each row the starting scale is above zero, so that physics steps run and the manager gets
    // to act. Where a change is expected it also differs from the result; in the falling rows 0.5
    // must survive untouched.
    const Case cases[] = {
        {GameState::Pause, false, 1, 0},
        {GameState::Play, false, 0.5, 1},
        {GameState::Wait, false, 0.5, 1},
        {GameState::Clear, false, 0.5, 1},
        {GameState::Pause, true, 0.5, 0.5},   // the fall owns the time scale
        {GameState::Play, true, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        BattleWorld b;
        ASSERT_TRUE(b.runToPlay());
        qb::testing::game().run.state = c.state;
        qb::testing::game().heroes.fallShowing = c.falling;
        b.w.setTimeScale(c.before);
        b.t.run(0.1);
        EXPECT_DOUBLE_EQ(b.w.timeScale(), c.after) << "state " << int(c.state) << " falling " << c.falling;
        qb::testing::game().heroes.fallShowing = false;
    }
}

TEST(GameManagerRun, APauseStaysUntilAHandlerEndsIt) {
    BattleWorld b;
    ASSERT_TRUE(b.runToPlay());
    // Written straight into the state, without PushPause, to separate the state from the handlers.
    // A closing handler sets the scale back to 1 itself, which is why the normal way out of a
    // pause works.
    qb::testing::game().run.state = GameState::Pause;
    b.t.frame();
    ASSERT_EQ(b.w.timeScale(), 0);
    // No physics step runs at scale 0, so the state alone does not bring time back.
    qb::testing::game().run.state = GameState::Play;
    const double frozen = b.now();
    b.t.run(1);
    EXPECT_EQ(b.w.timeScale(), 0);
    EXPECT_EQ(b.now(), frozen);
}

TEST(GameManagerRun, LevelUpPopUpRisesOverTheHeroThatLevelled) {
    BattleWorld b;
    ASSERT_TRUE(b.runToPlay());
    Object& anchor = *game().battle.heroMarkers[1];
    auto popUps = [&] {
        std::vector<Object*> out;
        // Only living children count, so a pop-up that has been destroyed is not reported even if
        // it is still listed.
        for (Object* o : anchor.children())
            if (o->alive() && o->name() == "LvUPPoP") out.push_back(o);
        return out;
    };
    // Exactly the experience needed for one level. The amount is read again for the second call,
    // since it belongs to the level the hero has by then.
    HeroLevels::GetEXP(1, qb::testing::game().heroes.expToLevel[1]);
    ASSERT_EQ(popUps().size(), 1u);
    Object& first = *popUps()[0];
    EXPECT_EQ(first.position, Vec3(0, 150, 0));
    EXPECT_FLOAT_EQ(first.scale.x, 0.8f);
    b.t.run(0.4);
    HeroLevels::GetEXP(1, qb::testing::game().heroes.expToLevel[1]);
    EXPECT_EQ(popUps().size(), 2u) << "each level shows its own";
    EXPECT_GT(first.scale.x, 0.8f);
    // The first pop-up is now 0.85 s old and must be gone; the second is 0.45 s old and must
    // remain until the next wait takes it to 0.85 s as well.
    b.t.run(0.45);
    EXPECT_FALSE(first.alive()) << "gone after 0.8 s";
    EXPECT_EQ(popUps().size(), 1u);
    b.t.run(0.4);
    EXPECT_TRUE(popUps().empty());
    for (Object* o : game().battle.heroMarkers[0]->children()) EXPECT_NE(o->name(), "LvUPPoP");
}

TEST(GameManagerRun, CountersAddAndTheirLabelsFollow) {
    BattleWorld b;
    ASSERT_TRUE(b.runToPlay());
    RunManager& gm = b.gm();
    struct Case {
        void (RunManager::*add)(int);
        // Refers to the live counter, so it shows the sum after the calls: 7 + 1250 = 1257 on top
        // of the 0 a run starts with.
        const int& counter;
        const char* label;
    };
    const Case cases[] = {
        {&RunManager::GetCoinCount, qb::testing::game().run.coins, "GameManager.CoinText"},
        {&RunManager::GetScoreCount, qb::testing::game().run.score, "GameManager.ScoreText"},
        {&RunManager::GetMasekiCount, qb::testing::game().run.gems, "GameManager.MasekiText"},
    };
    for (const Case& c : cases) {
        (gm.*c.add)(7);
        (gm.*c.add)(1250);
        EXPECT_EQ(c.counter, 1257) << c.label;
        EXPECT_EQ(b.w.find(c.label)->get<Label>()->text(), "1257");
    }
}

TEST(GameManagerRun, NextStageOpensOnlyFromTheHighestOpenStageAtAThousand) {
    struct Case {
        int stage, open, hiScore;
        int openAfter;
    };
    // Stage and highest open stage must match and the high score must reach 1000. So {2, 2, 1000}
    // opens stage 3, {0, 2, 5000} opens nothing because later stages are open already, and {1, 0,
    // 5000} nothing because stage 1 is not the highest open one. Stage 3 is the last: no score
    // opens a fourth.
    const Case cases[] = {
        {0, 0, 1000, 1}, {0, 0, 999, 0}, {0, 2, 5000, 2}, {2, 2, 1000, 3}, {3, 3, 99999, 3}, {1, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        BattleWorld b(c.stage);
        qb::testing::game().progress.openStage = c.open;
        qb::testing::game().progress.highScores[size_t(c.stage)] = c.hiScore;
        qb::testing::game().progress.reviewDue = false;
        b.gm().CheckNextStage();
        const bool opened = c.openAfter != c.open;
        EXPECT_EQ(qb::testing::game().progress.openStage, c.openAfter) << "stage " << c.stage << " score " << c.hiScore;
        EXPECT_EQ(qb::testing::game().progress.reviewDue, opened);
        // Called on its own, the check writes only when a stage opens; otherwise both keys stay
        // unwritten.
        EXPECT_EQ(b.t.store->loadInt("OpenStage", -1), opened ? c.openAfter : -1);
        EXPECT_EQ(b.t.store->loadBool("ReviewReady", false), opened);
    }
}

TEST(GameManagerRun, ASecondManagerGivesWay) {
    BattleWorld b;
    // One frame lets the first manager become the instance before the second is added under the
    // same name.
    b.t.frame();
    RunManager* first = World::current().instance<RunManager>();
    Object& again = b.w.create("GameManager");
    again.add<RunManager>();
    b.t.frame();
    EXPECT_FALSE(again.alive());
    EXPECT_EQ(World::current().instance<RunManager>(), first);
    EXPECT_TRUE(b.runToPlay()) << "the first one runs on";
}

}  // namespace
}  // namespace qb::testing
