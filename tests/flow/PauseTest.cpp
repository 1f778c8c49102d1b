/*
 * Pins down how RunManager opens and closes a pause and how a run is left from the pause or result
 * window. Each case builds its own BattleWorld, drives it to play, calls the handlers and then
 * checks game state, time scale, window scales and the sound log together. Calling sounds() also
 * empties the log, so a bare call before a step limits the next check to that step's sounds.
 */
#include <gtest/gtest.h>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "flow/PauseWindow.h"
#include "heroes/HeroAnimation.h"

namespace qb::testing {
namespace {

// A window counts as shown only at full scale, so one that is still growing gives false, and so
// does an empty reference.
bool shown(const ObjRef& o) { return o && o->scale == Vec3(1, 1, 1); }

TEST(Pause, RefusedOutsidePlayAndDuringAFallWithOnlyTheSound) {
    struct Case {
        const char* when;
        bool beforeStart, falling;
    };
    for (const Case& c : {Case{"during Ready/START", true, false}, Case{"during a fall", false, true}}) {
        BattleWorld b;
        if (c.beforeStart) b.t.run(3);
        else ASSERT_TRUE(b.runToPlay());
        // The flag alone stands in for a fall; no hero is struck. It is cleared again at the end
        // of the case.
        qb::testing::game().heroes.fallShowing = c.falling;
        const GameState before = qb::testing::game().run.state;
        const double scale = b.w.timeScale();
        b.sounds();
        b.gm().PushPause();
        EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:0"}) << c.when;
        EXPECT_EQ(qb::testing::game().run.state, before) << c.when;
        EXPECT_EQ(b.w.timeScale(), scale) << c.when;
        EXPECT_FALSE(shown(b.gm().PauseCanvas)) << c.when;
        qb::testing::game().heroes.fallShowing = false;
    }
}

TEST(Pause, StopsTimeAndCloseResumesWithTheSwapButtonOnTheChosenSide) {
    BattleWorld b;
    ASSERT_TRUE(b.runToPlay());
    b.click("GameManager.PushPause");
    EXPECT_EQ(qb::testing::game().run.state, GameState::Pause);
    EXPECT_EQ(b.w.timeScale(), 0);
    EXPECT_TRUE(shown(b.gm().PauseCanvas));
    EXPECT_TRUE(shown(b.gm().PauseWindowPrefab));
    EXPECT_FALSE(shown(b.gm().ResaultWindowPrefab));
    const int waves = b.script().summon_count_now;
    // The test clock goes on for 20 s while world time stands at scale 0.
    b.t.run(20);
    EXPECT_EQ(b.script().summon_count_now, waves) << "the waves stand still";

    qb::testing::game().settings.swapButtonSide = 1;
    b.sounds();
    b.gm().PushPauseClose();
    EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:3"});
    EXPECT_EQ(qb::testing::game().run.state, GameState::Play);
    EXPECT_EQ(b.w.timeScale(), 1);
    EXPECT_FALSE(shown(b.gm().PauseCanvas));
    EXPECT_FALSE(shown(b.gm().PauseWindowPrefab));
    EXPECT_EQ(b.gm().TotchButtonObj->position, Vec3(-500, -400, 0));
    // Exactly one more wave is due in these 5.1 s; the 20 s spent paused must not count towards
    // it.
    b.t.run(5.1);
    EXPECT_EQ(b.script().summon_count_now, waves + 1);
}

TEST(Pause, RetryReloadsTheBattleAndHomeLoadsTheHomeScreenAfterTheCover) {
    struct Case {
        void (RunManager::*press)();
        bool fromPause;
        const char* scene;
        GameState stateAfter;
    };
    const Case cases[] = {
        {&RunManager::PushRetry, true, "Battle", GameState::Wait},
        {&RunManager::ResaultPushRetry, false, "Battle", GameState::Wait},
        {&RunManager::PushBackHome, true, "Home", GameState::Wait},
        {&RunManager::ResaultPushBackHome, false, "Home", GameState::Wait},
    };
    for (const Case& c : cases) {
        BattleWorld b;
        ASSERT_TRUE(b.runToPlay());
        if (c.fromPause) {
            b.gm().PushPause();
        } else {
            b.gm().OpenResault();
            ASSERT_TRUE(b.runUntil([&] { return shown(b.gm().ResaultWindowPrefab); }, 10)) << "the result window opens";
        }
        // The handle outlives its object, so it can tell later whether the reload replaced the old
        // manager.
        const ObjRef before(b.gm().object());
        const ObjRef window = c.fromPause ? b.gm().PauseWindowPrefab : b.gm().ResaultWindowPrefab;
        (b.gm().*c.press)();
        EXPECT_FALSE(shown(window)) << c.scene;
        EXPECT_EQ(b.w.timeScale(), 1) << c.scene;
        // The two waits bracket the scene change: not yet at 0.4 s, done by 0.6 s.
        b.t.run(0.4);
        EXPECT_EQ(b.w.sceneName(), "Battle") << "the cover closes first";
        b.t.run(0.2);
        EXPECT_EQ(b.w.sceneName(), c.scene);
        EXPECT_EQ(qb::testing::game().run.state, c.stateAfter) << c.scene;
        // A retry ends in a scene of the same name, so the name proves nothing; the old manager
        // must be gone and a new one must reach play.
        if (std::string(c.scene) == "Battle") {
            EXPECT_FALSE(before.alive());
            EXPECT_TRUE((World::current().instance<RunManager>() != nullptr));
            EXPECT_TRUE(b.runToPlay()) << "the run starts over";
        }
    }
}

}  // namespace
}  // namespace qb::testing
