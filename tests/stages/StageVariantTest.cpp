#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "support/Game.h"
#include "enemies/BossAction.h"
#include "support/BattleWorld.h"
#include "platform/Widgets.h"
#include "stages/StageSummoner.h"

namespace qb::testing {
namespace {

// What tells the later stages apart, as a player meets it from START.
struct StageCase {
    int stage;
    const char* label;
    float summonTime;
    int startCount;
    int baseHp, baseCoin, baseBossHp;
    std::vector<double> waves;   // the first cycle's formation waves, seconds after START
    double wallAt;               // its wall's first monster
    double bossAt;               // the boss enters
    const char* bosses[2];       // the stage's two boss classes
};

const StageCase kStages[] = {
    {1, "Stage2", 4.5f, 0, 15, 2, 1200, {0, 4.5, 9, 13.5, 18, 22.5, 27, 31.5, 36, 40.5, 49.5}, 45, 57.7,
     {"Boss10Action", "Boss11Action"}},
    // The third stage opens at count 10: the wall at once, one formation 4 s later, the boss.
    {2, "Stage3", 4.0f, 10, 30, 3, 2000, {4}, 0, 11.7, {"Boss20Action", "Boss21Action"}},
    {3, "Stage4", 3.5f, 0, 50, 4, 3500, {0, 3.5, 7, 10.5, 14, 17.5, 21, 24.5, 28, 31.5, 38.5}, 35, 45.7,
     {"Boss30Action", "Boss31Action"}},
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.label; }

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// The stage's run played by the sweeper, with each wave's start noted as it happens.
struct StageRun {
    BattleWorld b;
    Sweeper s{b};
    double play = 0;
    std::vector<double> waves, phaseRises;
    std::vector<std::string> bossClasses;
    std::vector<std::pair<double, std::string>> heard;
    std::set<std::pair<uint32_t, uint32_t>> seenBosses;
    int lastCount, lastPhase = 1;

    // `startCount`: summon_count_now before the first wave, which comes in the frame of START.
    StageRun(int stage, int startCount) : b(stage), lastCount(startCount) {
        EXPECT_TRUE(b.runToPlay());
        play = b.now();
        s.sweep();
        note();
    }
    double since() const { return b.now() - play; }
    void note() {
        const int count = b.script().summon_count_now;
        if (count > lastCount) waves.push_back(since());
        lastCount = count;
        if (game().run.phase != lastPhase) phaseRises.push_back(since());
        lastPhase = game().run.phase;
        for (std::string& sound : b.sounds()) heard.emplace_back(since(), std::move(sound));
        for (Object* o : game().battle.canvas->children()) {
            auto* boss = o->alive() ? o->get<BossAction>() : nullptr;
            if (boss && seenBosses.insert({o->id().index, o->id().gen}).second) bossClasses.push_back(boss->className());
        }
    }
    bool playTo(int phase, double extra = 0) {
        if (!s.runUntil([&] {
                note();
                return game().run.phase >= phase;
            }, 400))
            return false;
        const double until = b.now() + extra;
        s.runUntil([&] {
            note();
            return b.now() >= until;
        }, extra + 1);
        return true;
    }
};

class StageVariants : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageVariants, StartsWithItsLabelAndFigures) {
    const StageCase& c = GetParam();
    BattleWorld b(c.stage);
    ASSERT_TRUE(b.runToPlay());
    EXPECT_EQ(b.w.find("GameManager.StageText")->get<Label>()->text(), c.label);
    EXPECT_EQ(std::string(b.script().className()), "StageSummon" + std::to_string(c.stage));
    EXPECT_FLOAT_EQ(b.script().summon_time, c.summonTime);
    EXPECT_EQ(b.script().SummonAllCount, 12);
    const auto& f = game().figures;
    // The first wave has already added Phase x (s + 1)^2, unless the stage opens with its wall.
    const int square = (c.stage + 1) * (c.stage + 1);
    EXPECT_EQ(f.enemyHp, c.stage == 2 ? c.baseHp : c.baseHp + square);
    EXPECT_EQ(f.enemyCoin, c.baseCoin);
    EXPECT_EQ(f.enemyScore, 1);
    EXPECT_EQ(f.bossHp, c.baseBossHp);
    EXPECT_EQ(f.bossScore, 50);
}

TEST_P(StageVariants, FirstCycleSummonsOnTimeThenAnnouncesOneOfItsBosses) {
    const StageCase& c = GetParam();
    StageRun r(c.stage, c.startCount);
    ASSERT_TRUE(r.playTo(2));
    const double tol = 2 * r.b.frameTime();
    ASSERT_EQ(r.waves.size(), c.waves.size());
    for (size_t k = 0; k < c.waves.size(); ++k)
        EXPECT_TRUE(near(r.waves[k], c.waves[k], tol)) << "wave " << k << " at " << r.waves[k];
    // The wall: nine monsters 0.1 s apart; its first stands outside the field.
    std::vector<Vec3> wall;
    for (const auto& m : r.s.monsters)
        if (m.time - r.play >= c.wallAt - tol && m.time - r.play < c.wallAt + 0.85) wall.push_back(m.posi);
    ASSERT_EQ(wall.size(), 9u);
    EXPECT_EQ(std::fabs(wall[0].x), 650);
    EXPECT_EQ(wall[0].y, 400);
    // The warning sound 2 s into the boss sequence, the boss 1.7 s later with its own music.
    double warned = -1, bossTrack = -1;
    std::string track;
    for (const auto& [at, what] : r.heard) {
        if (what == "battlese:0" && warned < 0) warned = at;
        if ((what == "bgm:4" || what == "bgm:5") && bossTrack < 0) bossTrack = at, track = what;
    }
    EXPECT_TRUE(near(warned, c.bossAt - 1.7, tol)) << warned;
    ASSERT_EQ(r.s.bosses.size(), 1u);
    EXPECT_TRUE(near(r.s.bosses[0].time - r.play, c.bossAt, tol)) << r.s.bosses[0].time - r.play;
    EXPECT_EQ(r.s.bosses[0].hp, c.baseBossHp);
    ASSERT_EQ(r.bossClasses.size(), 1u);
    const std::string boss = r.bossClasses[0];
    EXPECT_TRUE(boss == c.bosses[0] || boss == c.bosses[1]) << boss;
    EXPECT_EQ(track, boss == c.bosses[0] ? "bgm:4" : "bgm:5");
}

TEST_P(StageVariants, ABossKillStartsTheNextFasterCycleFromCountZero) {
    const StageCase& c = GetParam();
    StageRun r(c.stage, c.startCount);
    ASSERT_TRUE(r.playTo(2, 10));
    EXPECT_NEAR(r.b.script().summon_time, c.summonTime - 0.2f, 1e-5);
    EXPECT_EQ(r.b.script().SummonAllCount, 13);
    EXPECT_EQ(game().figures.bossHp, 2 * c.baseBossHp);
    const size_t first = c.waves.size();
    ASSERT_GE(r.waves.size(), first + 2);
    EXPECT_TRUE(near(r.waves[first] - r.phaseRises[0], 5, 2 * r.b.frameTime())) << "the quiet after the boss";
    EXPECT_TRUE(near(r.waves[first + 1] - r.waves[first], c.summonTime - 0.2, 2 * r.b.frameTime()));
    // A full cycle from count 0 now, even on the stage that opened at count 10.
    ASSERT_TRUE(r.playTo(3));
    EXPECT_EQ(r.waves.size(), first + 12);
}

TEST_P(StageVariants, ARetryRestartsTheFirstCycle) {
    const StageCase& c = GetParam();
    StageRun r(c.stage, c.startCount);
    ASSERT_TRUE(r.playTo(2, 8));
    r.b.click("GameManager.PushPause");
    r.b.click("PauseWindow.PushRetry");
    r.b.t.run(0.6);
    ASSERT_TRUE(r.b.runToPlay());
    r.b.t.run(0.5);
    EXPECT_EQ(game().run.stage, c.stage);
    EXPECT_EQ(game().run.phase, 1);
    EXPECT_FLOAT_EQ(r.b.script().summon_time, c.summonTime);
    EXPECT_EQ(r.b.script().summon_count_now, c.startCount + (c.stage == 2 ? 0 : 1));
    EXPECT_EQ(game().figures.bossHp, c.baseBossHp);
}

INSTANTIATE_TEST_SUITE_P(LaterStages, StageVariants, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace qb::testing
