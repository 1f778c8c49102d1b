#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "enemies/HeroContact.h"
#include "support/BattleWorld.h"
#include "heroes/HeroAnimation.h"

namespace qb::testing {
namespace {

// Every button a battle offers, pressed in random orders: singly, two on one frame, across scene
// loads, during a hero's fall and while the result window grows.
const char* const kButtons[] = {
    "GameManager.PushPause",       "PauseWindow.PushResume",         "PauseWindow.PushClose",
    "PauseWindow.PushRetry",       "PauseWindow.PushBackHome",       "TotchChange.ChangeButton",
    "ResaultWindow.PushRetry",     "ResaultWindow.PushBackHome",     "ResaultWindow.OpenRewordWindow",
    "ResaultWindow.GetRewordButton", "ResaultWindow.CloseRewordWindow", "ResaultWindow.ShowRanking",
};

bool shown(const Object* o) {
    for (; o; o = o->parent())
        if (o->scale.x == 0 || o->scale.y == 0) return false;
    return true;
}
bool shown(const ObjRef& o) { return o && shown(o.get()); }

// A button a player could press now: in the battle scene and drawn.
Button* pressable(World& w, const char* name) {
    Button* b = w.findButton(name);
    return b && w.sceneName() == "Battle" && shown(&b->object()) ? b : nullptr;
}

struct Checker {
    BattleWorld& b;
    int walletBefore = 0, gemsBefore = 0;
    int maxCoinsSeen = 0, maxGemsSeen = 0;

    // What must hold after every frame, whatever was pressed.
    void check(const std::string& context) {
        World& w = b.w;
        GameSession& s = game();
        ASSERT_GE(s.run.coins, 0) << context;
        ASSERT_GE(s.run.gems, 0) << context;
        ASSERT_GE(s.run.score, 0) << context;
        if (w.sceneName() != "Battle" || !w.instance<RunManager>()) return;
        RunManager& gm = *w.instance<RunManager>();
        const bool paused = s.run.state == GameState::Pause;
        ASSERT_EQ(shown(gm.PauseWindowPrefab), paused) << context << ": the pause window and the state disagree";
        if (shown(gm.ResaultWindowPrefab)) {
            ASSERT_EQ(s.run.state, GameState::Clear) << context;
        }
        // A frozen clock needs a way out that the player can see.
        if (w.timeScale() == 0) {
            ASSERT_TRUE(paused) << context << ": time stopped with no pause window";
        }
        // Banking happens once: the wallet grows by at most the run's coins and the bonus.
        maxCoinsSeen = std::max(maxCoinsSeen, s.run.coins);
        maxGemsSeen = std::max(maxGemsSeen, s.run.gems);
        ASSERT_LE(s.progress.coins - walletBefore, 2 * maxCoinsSeen) << context;
        ASSERT_LE(s.progress.gems - gemsBefore, maxGemsSeen + 1) << context;
    }
    void newRun() {
        walletBefore = game().progress.coins;
        gemsBefore = game().progress.gems;
        maxCoinsSeen = maxGemsSeen = 0;
    }
};

class ButtonOrder : public ::testing::TestWithParam<int> {};

TEST_P(ButtonOrder, NoOrderOfPressesLeavesTheGameStuckOrCountsTwice) {
    const int seed = GetParam();
    std::mt19937 rng{uint32_t(seed)};
    auto roll = [&](int n) { return int(rng() % uint32_t(n)); };
    BattleWorld b(0, uint64_t(seed));
    Checker c{b};
    c.newRun();
    std::string scene = b.w.sceneName();
    std::string log;
    for (int step = 0; step < 400; ++step) {
        if (b.w.sceneName() != scene || game().run.state == GameState::Wait) {
            scene = b.w.sceneName();
            if (game().run.state == GameState::Wait) c.newRun();
        }
        if (b.w.sceneName() == "Home") {   // the run is over for this seed's story: come back
            b.w.loadSceneNow("Battle");
            c.newRun();
            log += " [back]";
        }
        const int what = roll(10);
        if (what < 5) {
            const char* name = kButtons[roll(int(std::size(kButtons)))];
            if (Button* btn = pressable(b.w, name)) {
                log += std::string(" ") + name;
                const Vec2 at = btn->object().worldPosition();
                b.w.input().pointerDown(at);
                b.t.frame();
                c.check(log);
                b.w.input().pointerUp(at);
            }
        } else if (what < 7) {
            // Two presses land on one frame (a touch and a key, say).
            Button* first = pressable(b.w, kButtons[roll(int(std::size(kButtons)))]);
            Button* second = pressable(b.w, kButtons[roll(int(std::size(kButtons)))]);
            log += " [pair]";
            if (first) first->onClick();
            if (second) second->onClick();
        } else if (what == 7 && game().run.state == GameState::Play) {
            // The front hero falls, as a monster's touch would make it.
            const int front = game().heroes.front;
            if (Object* hero = b.w.find(front == 0 ? "Player" : "Player1"))
                if (HeroAnimation* h = standingFrontHero(*hero)) {
                    log += " [fall]";
                    fellFrontHero(*h);
                }
        }
        const int frames = roll(4) == 0 ? roll(60) : roll(3);
        for (int f = 0; f <= frames; ++f) {
            b.t.frame();
            c.check(log);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // Whatever happened, the game can still be played: resume if paused, then time runs.
    if (game().run.state == GameState::Pause)
        if (Button* resume = pressable(b.w, "PauseWindow.PushResume")) resume->onClick();
    b.t.run(8);
    EXPECT_GT(b.w.timeScale(), 0) << log;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ButtonOrder, ::testing::Range(1, 25));

}  // namespace
}  // namespace qb::testing

namespace qb::testing {
namespace {

// The orders that froze the game: pause during a retry's cover, and pause on the very frame the
// new battle loads. Each leaves the clock running (or a pause window to resume from).
TEST(ButtonOrderCases, PauseWhileTheBattleReloadsNeverFreezesIt) {
    for (int pauseAfter : {0, 1, 5, 14, 15, 16}) {
        BattleWorld b;
        ASSERT_TRUE(b.runToPlay());
        b.click("GameManager.PushPause");
        b.click("PauseWindow.PushRetry");
        const ObjRef before(&b.gm().object());
        for (int f = 0; f < pauseAfter; ++f) b.t.frame();
        b.gm().PushPause();   // on whichever manager lives now
        b.t.run(1);
        EXPECT_FALSE(before.alive()) << pauseAfter << ": the battle reloaded";
        EXPECT_TRUE(b.runToPlay()) << pauseAfter << ": the new run started";
        EXPECT_EQ(b.w.timeScale(), 1) << pauseAfter;
        b.click("GameManager.PushPause");
        EXPECT_EQ(game().run.state, GameState::Pause) << pauseAfter << ": pause works again";
        b.click("PauseWindow.PushResume");
        EXPECT_EQ(b.w.timeScale(), 1) << pauseAfter;
    }
}

}  // namespace
}  // namespace qb::testing
