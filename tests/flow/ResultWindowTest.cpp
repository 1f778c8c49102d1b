/*
 * Follows a run from the fall of both heroes to the result window and on to whatever the player
 * presses there. The helpers prepare a run with fixed counters, end it through the heroes and wait
 * for the window; the tests then compare wallet, records, store, labels and service calls with the
 * figures put in. Banking happens once, before the window is visible, and the bonus is a separate
 * grant on top of it. The bonus itself is tracked in the shared windows state, which the last test
 * sets by hand to try the reward routing without a result window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "flow/ResultWindow.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "progression/BonusReward.h"
#include "progression/HomeManager.h"

namespace qb::testing {
namespace {

using G = RunManager;
using P = HeroLevels;
using R = ResultWindow;

bool shown(const ObjRef& o) { return o && o->scale == Vec3(1, 1, 1); }
// Scale zero exactly; a window that has begun to grow is neither hidden nor shown.
bool hidden(const ObjRef& o) { return o && o->scale == Vec3(0, 0, 0); }

// The counters a run is made to end with. They are written straight into the run state, so the
// tests know the exact sums to expect.
struct Takings {
    int coins = 0, score = 0, gems = 0, kills = 0;
};

// A run in play whose field is emptied and whose script is stopped, so that nothing adds to the
// counters but the test.
void startQuietRun(BattleWorld& b, Takings run) {
    // The order matters. Starting a run resets its counters, so play must be reached first; then
    // the script is stopped, the field cleared and a frame run to let that settle. The counters
    // are written last, when nothing is left to change them.
    ASSERT_TRUE(b.runToPlay());
    b.script().stopAllSequences();
    for (const ObjRef& m : qb::testing::game().battle.monsters)
        if (Object* o = m.get()) o->destroy();
    b.t.frame();
    qb::testing::game().run.coins = run.coins;
    qb::testing::game().run.score = run.score;
    qb::testing::game().run.gems = run.gems;
    qb::testing::game().run.kills = run.kills;
}

void strikeFront(BattleWorld& b) {
    // Picks the hero by the front index at the moment of the call, so two calls in one run can hit
    // different heroes.
    Object* hero = b.w.find(qb::testing::game().heroes.front == 0 ? "Player" : "Player1");
    ASSERT_NE(hero, nullptr);
    hero->get<HeroAnimation>()->DirectAttack();
}

// The run ends as the heroes end it: the front hero falls, the other takes the front and falls too.
void endRun(BattleWorld& b) {
    // The second strike must wait until bothStanding has dropped. Struck too early, the blow could
    // go to the first hero again and the run would not end.
    strikeFront(b);
    ASSERT_TRUE(b.runUntil([] { return !qb::testing::game().heroes.bothStanding; }, 5)) << "the second hero takes the front";
    strikeFront(b);
    ASSERT_TRUE(b.runUntil([] { return qb::testing::game().run.state == GameState::Clear; }, 5)) << "the run ends";
}

void endRunAndShowWindow(BattleWorld& b) {
    endRun(b);
    // Waits for full scale, not just for the first visible frame, so that the buttons are clicked
    // on a finished window.
    ASSERT_TRUE(b.runUntil([&] { return shown(b.gm().ResaultWindowPrefab); }, 3)) << "the window grows in";
}

// Expects the name to exist and to carry a label; there is no fallback for a wrong name.
std::string text(BattleWorld& b, const char* name) { return b.w.find(name)->get<Label>()->text(); }

TEST(ResultWindow, BanksTheRunAndSavesEveryKeyBeforeItBecomesVisible) {
    struct Case {
        int wallet, gems, maxCoin, hiScore;
        Takings run;
        int maxAfter, hiAfter;
    };
    // In the first row 500 + 120 coins give a wallet of 620 and 3 + 2 gems give 5, while both
    // records rise to the run's own 120 and 700. The last row is a run that earned nothing: its
    // records stay, yet it must still count as played.
    const Case cases[] = {
        {500, 3, 100, 50, {120, 700, 2, 9}, 120, 700},
        {0, 0, 500, 5000, {120, 700, 2, 9}, 500, 5000},   // the records stay
        {40, 1, 100, 0, {0, 0, 0, 0}, 100, 0},
    };
    for (const Case& c : cases) {
        BattleWorld b;
        qb::testing::game().progress.coins = c.wallet;
        qb::testing::game().progress.gems = c.gems;
        qb::testing::game().progress.bestRunCoins = c.maxCoin;
        qb::testing::game().progress.highScores[0] = c.hiScore;
        qb::testing::game().progress.totalCoins = 1000;
        qb::testing::game().progress.totalKills = 40;
        // This becomes run 5, which carries no bonus, so the labels below show the plain takings.
        qb::testing::game().progress.runsPlayed = 4;
        startQuietRun(b, c.run);
        endRun(b);
        b.sounds();
        const double end = b.w.time();
        // Stops in the first frame in which the window has any size. The store is read at that
        // very moment, so saving any later than this would fail the test.
        ASSERT_TRUE(b.runUntil([&] { return b.gm().ResaultWindowPrefab->scale.x > 0; }, 2));
        // The end and the opening are both seen only at whole frames, hence the tolerance of one
        // and a half frames.
        EXPECT_NEAR(b.w.time() - end, 0.8, 1.5 * b.frameTime()) << "grows in 0.8 s after the run ends";

        // Read back from the store: a player closing the game now loses nothing.
        KeyValueStore& s = *b.t.store;
        EXPECT_EQ(s.loadInt("Havecoin", -1), c.wallet + c.run.coins);
        EXPECT_EQ(s.loadInt("HaveMaseki", -1), c.gems + c.run.gems);
        EXPECT_EQ(s.loadInt("GetTotalCoin", -1), 1000 + c.run.coins);
        EXPECT_EQ(s.loadInt("DefeatTotalEnemyCount", -1), 40 + c.run.kills);
        EXPECT_EQ(s.loadInt("PlayCountTotal", -1), 5);
        EXPECT_EQ(s.loadInt("GetMAXCoin", -1), c.maxAfter);
        EXPECT_EQ(s.loadIntArray("HiScore", {-1, -1, -1, -1})[0], c.hiAfter);
        EXPECT_EQ(qb::testing::game().progress.coins, c.wallet + c.run.coins);
        EXPECT_EQ(qb::testing::game().progress.bestRunCoins, c.maxAfter);
        EXPECT_EQ(qb::testing::game().progress.highScores[0], c.hiAfter);

        EXPECT_EQ(text(b, "ResaultWindow.CoinText"), std::to_string(c.run.coins));
        EXPECT_EQ(text(b, "ResaultWindow.ScoreText"), std::to_string(c.run.score));
        EXPECT_EQ(text(b, "ResaultWindow.GemText"), std::to_string(c.run.gems));
        // The run's score is sent even when it is no record: the second row sends 700 although
        // 5000 stays the high score, and the third sends 0.
        EXPECT_EQ(b.w.services().takeCalls(), std::vector<std::string>{"board:0:" + std::to_string(c.run.score)});
        // The second hero took the front before the run ended, so the index must have been put
        // back to 0 by now.
        EXPECT_EQ(qb::testing::game().heroes.front, 0);
        b.t.run(0.5);
        EXPECT_TRUE(shown(b.gm().ResaultWindowPrefab));
        EXPECT_TRUE(hidden(b.gm().PauseWindowPrefab));
        // The canvas is shared by both windows. It is up here although the pause window on it
        // stays hidden.
        EXPECT_TRUE(shown(b.gm().PauseCanvas));
    }
}

TEST(ResultWindow, OpensTheNextStageAtAHighScoreOfAThousand) {
    struct Case {
        int score, openAfter;
    };
    // The two sides of the limit: 1000 opens stage 1 and makes the review due, 999 does neither.
    for (const Case& c : {Case{1000, 1}, Case{999, 0}}) {
        BattleWorld b(0);
        qb::testing::game().progress.openStage = 0;
        qb::testing::game().progress.reviewDue = false;
        startQuietRun(b, {10, c.score, 0, 1});
        endRunAndShowWindow(b);
        EXPECT_EQ(qb::testing::game().progress.openStage, c.openAfter) << "score " << c.score;
        // For 999 the stored value is 0 and not the fallback of -1: the end of a run writes the
        // key even if no stage was opened.
        EXPECT_EQ(b.t.store->loadInt("OpenStage", -1), c.openAfter) << "score " << c.score;
        EXPECT_EQ(b.t.store->loadBool("ReviewReady", false), c.openAfter == 1) << "score " << c.score;
    }
}

TEST(ResultWindow, OffersItsBonusOnRunsTwoSixTenAndGrantsItOnce) {
    struct Case {
        int playsBefore, coins;
        bool offered;
        const char* coinLabel;   // after the bonus, with the run's 2 gems
        const char* gemLabel;
    };
    // The bonus doubles the run's coins and adds one gem. In the first row the wallet goes from
    // 100 to 220 when the run is banked and to 340 with the bonus, while the label shows the run's
    // own 240. The second row proves that a run without coins still gets the offer and its gem.
    const Case cases[] = {
        {1, 120, true, "240<color=#00ff00>(+120)</color>", "3<color=#00ff00>(+1)</color>"},
        {5, 0, true, "0<color=#00ff00>(+0)</color>", "3<color=#00ff00>(+1)</color>"},
        {9, 75, true, "150<color=#00ff00>(+75)</color>", "3<color=#00ff00>(+1)</color>"},
        {2, 120, false, "", ""},
        {4, 120, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("run " + std::to_string(c.playsBefore + 1));
        BattleWorld b;
        qb::testing::game().progress.runsPlayed = c.playsBefore;
        qb::testing::game().progress.coins = 100;
        qb::testing::game().progress.gems = 3;
        startQuietRun(b, {c.coins, 300, 2, 4});
        endRunAndShowWindow(b);
        R& window = *World::current().instance<ResultWindow>();
        EXPECT_EQ(shown(window.RewordObj), c.offered);
        // The state goes from 0 for no offer to 1 for an open offer and then to 2 once the bonus
        // is taken.
        EXPECT_EQ(qb::testing::game().windows.resultBonus, c.offered ? 1 : 0);
        EXPECT_EQ(qb::testing::game().windows.resultBonusOpen, c.offered);
        const int wallet = 100 + c.coins, gems = 3 + 2;
        if (!c.offered) {
            // The handlers are called directly, past the buttons, so the refusal has to come from
            // the handlers themselves.
            window.OpenRewordWindow();
            window.GetRewordButton();
            EXPECT_TRUE(hidden(window.RewordWindow));
            EXPECT_EQ(qb::testing::game().progress.coins, wallet);
            EXPECT_EQ(qb::testing::game().progress.gems, gems);
            continue;
        }
        EXPECT_EQ(text(b, "ResaultWindow.RewordCoinText"), std::to_string(c.coins));
        EXPECT_TRUE(hidden(window.GetButtonMask));
        const Sprite closed = window.TresureSprite[0], open = window.TresureSprite[1];
        // Were both pictures the same, the later check that the chest has opened would pass
        // without any change.
        ASSERT_TRUE(closed.valid() && open.valid() && closed != open) << "two chest pictures";
        EXPECT_TRUE(window.Tresureimage->sprite == closed);

        b.sounds();
        b.click("ResaultWindow.OpenRewordWindow");
        EXPECT_TRUE(shown(window.RewordWindow));
        EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:0"});
        b.click("ResaultWindow.GetRewordButton");
        // Wallet, store and state are checked before any further time runs; window, mask, labels
        // and picture only after the next 0.1 s.
        EXPECT_EQ(qb::testing::game().progress.coins, wallet + c.coins);
        EXPECT_EQ(qb::testing::game().progress.gems, gems + 1);
        EXPECT_EQ(b.t.store->loadInt("Havecoin", -1), wallet + c.coins) << "saved at once";
        EXPECT_EQ(b.t.store->loadInt("HaveMaseki", -1), gems + 1);
        EXPECT_EQ(qb::testing::game().windows.resultBonus, 2);
        EXPECT_FALSE(qb::testing::game().windows.resultBonusOpen);
        b.t.run(0.1);
        EXPECT_TRUE(hidden(window.RewordWindow));
        EXPECT_TRUE(shown(window.GetButtonMask));
        EXPECT_EQ(text(b, "ResaultWindow.CoinText"), c.coinLabel);
        EXPECT_EQ(text(b, "ResaultWindow.GemText"), c.gemLabel);
        EXPECT_TRUE(window.Tresureimage->sprite == open);

        // Taken: the offer cannot be opened again, nor paid twice.
        b.sounds();
        b.click("ResaultWindow.OpenRewordWindow");
        // Called directly because its window stays closed. The state of 2 must be enough to stop a
        // second payment.
        window.GetRewordButton();
        b.t.run(0.1);
        EXPECT_TRUE(hidden(window.RewordWindow));
        EXPECT_TRUE(b.sounds().empty());
        EXPECT_EQ(qb::testing::game().progress.coins, wallet + c.coins);
        EXPECT_EQ(qb::testing::game().progress.gems, gems + 1);
        EXPECT_EQ(text(b, "ResaultWindow.CoinText"), c.coinLabel);
    }
}

TEST(ResultWindow, ButtonsLeadToTheNextRunHomeOrTheBoards) {
    struct Case {
        const char* button;
        const char* scene;
        std::vector<std::string> services, sounds;
    };
    const Case cases[] = {
        // The manager's leaving sound, then the window's own.
        {"ResaultWindow.PushRetry", "Battle", {}, {"uise:3", "uise:3"}},
        {"ResaultWindow.PushBackHome", "Home", {}, {"uise:3", "uise:3"}},
        {"ResaultWindow.ShowRanking", "Battle", {"boards"}, {}},
    };
    for (const Case& c : cases) {
        BattleWorld b;
        qb::testing::game().progress.runsPlayed = 1;   // a bonus run: the retry must start without it
        qb::testing::game().progress.coins = 0;
        startQuietRun(b, {80, 300, 1, 4});
        endRunAndShowWindow(b);
        const ObjRef before(b.gm().object());
        // Drops the score sent at the end of the run, so that only calls caused by the button are
        // left to compare.
        b.w.services().takeCalls();
        b.sounds();
        b.click(c.button);
        EXPECT_EQ(b.sounds(), c.sounds) << c.button;
        EXPECT_EQ(b.w.services().takeCalls(), c.services) << c.button;
        b.t.run(0.6);
        EXPECT_EQ(b.w.sceneName(), c.scene) << c.button;
        // The boards are the one choice that keeps the scene, and the one with a service call, so
        // that count tells the two outcomes apart. For retry the scene name alone could not.
        EXPECT_EQ(before.alive(), c.services.size() == 1) << c.button << ": the scene is left or kept";
        EXPECT_EQ(qb::testing::game().progress.coins, 80) << "banked once, whatever comes next";
        if (std::string(c.button) == "ResaultWindow.PushRetry") {
            EXPECT_EQ(qb::testing::game().windows.resultBonus, 0) << "the new window starts without a bonus";
            EXPECT_TRUE(b.runToPlay());
        }
    }
}

TEST(ResultWindow, ASecondWindowGivesWay) {
    BattleWorld b;
    // The first window needs a frame to register as the instance; the second one must then find it
    // there and remove its own object within the next frame.
    b.t.frame();
    R* first = World::current().instance<ResultWindow>();
    ASSERT_NE(first, nullptr);
    Object& again = b.w.create("Again");
    again.add<R>();
    b.t.frame();
    EXPECT_FALSE(again.alive());
    EXPECT_EQ(World::current().instance<ResultWindow>(), first);
}

// Without the home screen the shop's and the away reward's kinds have nothing to grant.
TEST(BonusRouting, PaysTheResultBonusAndNothingForOtherKindsInBattle) {
    struct Case {
        int type;
        int coins, gems, state;
    };
    // Kind 0 pays the 70 bonus coins and one gem, so 100 becomes 170, 3 becomes 4 and the state
    // moves to 2. The other kinds must leave the offer at 1, still to be taken.
    const Case cases[] = {{0, 170, 4, 2}, {1, 100, 3, 1}, {2, 100, 3, 1}, {7, 100, 3, 1}};
    for (const Case& c : cases) {
        BattleWorld b;
        b.t.frame();
        qb::testing::game().progress.coins = 100;
        qb::testing::game().progress.gems = 3;
        // The offer is laid down by hand, so the coin amount comes from this field and not from a
        // finished run.
        qb::testing::game().windows.resultBonusCoins = 70;
        qb::testing::game().windows.resultBonus = 1;
        qb::testing::game().windows.bonusKind = c.type;
        BonusReward::ShowRewardResult();
        EXPECT_EQ(qb::testing::game().progress.coins, c.coins) << "kind " << c.type;
        EXPECT_EQ(qb::testing::game().progress.gems, c.gems) << "kind " << c.type;
        EXPECT_EQ(qb::testing::game().windows.resultBonus, c.state) << "kind " << c.type;
        // The key is still unwritten for the kinds that pay nothing: a refused grant does not save
        // either.
        EXPECT_EQ(b.t.store->loadInt("Havecoin", -1), c.type == 0 ? c.coins : -1) << "kind " << c.type;
    }
}

}  // namespace
}  // namespace qb::testing
