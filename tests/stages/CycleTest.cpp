#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"
#include "stages/StageSummoner.h"

namespace qb::testing {
namespace {

// A run of stage index 0 played by the sweeper, with the times (seconds after START) of every
// wave, boss defeat and sound noted as they happen.
struct Stage0Run {
    BattleWorld b;
    Sweeper s{b};
    double play = 0;
    std::vector<double> waves;                         // summon_count_now rising
    std::vector<int> formations;                       // pop_num of each wave
    std::vector<double> phaseRises;                    // Phase rising: a boss defeated
    std::vector<std::pair<double, std::string>> heard;
    struct Sign {
        double at;
        Vec3 posi, scale;
        float rotation;
    };
    std::vector<Sign> warning;                         // the boss warning, frame by frame

    explicit Stage0Run(uint64_t seed = 7) : b(0, seed) {
        EXPECT_TRUE(b.runToPlay());
        play = b.now();
        note();
    }
    double since() const { return b.now() - play; }
    void note() {
        const int count = b.script().summon_count_now;
        if (count > lastCount) {
            waves.push_back(since());
            formations.push_back(b.script().pop_num);
        }
        lastCount = count;
        if (qb::testing::game().run.phase != lastPhase) phaseRises.push_back(since());
        lastPhase = qb::testing::game().run.phase;
        for (std::string& sound : b.sounds()) heard.emplace_back(since(), std::move(sound));
        for (Object* o : game().battle.uiCanvas->children())
            if (o->alive() && o->name() == "BossDirection")
                warning.push_back({since(), o->position, o->scale, o->rotation});
    }
    // Plays on until the given phase has begun and `extra` seconds more have passed.
    void playTo(int phase, double extra = 0) {
        ASSERT_TRUE(s.runUntil([&] {
            note();
            return qb::testing::game().run.phase >= phase;
        }, 400));
        const double until = b.now() + extra;
        s.runUntil([&] {
            note();
            return b.now() >= until;
        }, extra + 1);
    }
    // Hit points of the enemies that appeared within [from, to) seconds after START.
    std::vector<int> hpBetween(double from, double to) const {
        std::vector<int> out;
        for (const auto& m : s.monsters)
            if (m.time - play >= from && m.time - play < to) out.push_back(m.hp);
        return out;
    }
    std::vector<double> heardAt(const std::string& sound) const {
        std::vector<double> out;
        for (const auto& [at, what] : heard)
            if (what == sound) out.push_back(at);
        return out;
    }

    int lastCount = 0, lastPhase = 1;
};

bool near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

TEST(StageCycle, FirstCycleRunsElevenFormationsAWallAndTheBossOnTime) {
    Stage0Run r;
    r.playTo(1, 64);
    const double frame = r.b.frameTime();
    ASSERT_GE(r.waves.size(), 11u);
    // Ten formations 5 s apart from START, the wall in the eleventh slot, the last formation after it.
    for (size_t k = 0; k < 11; ++k) {
        const double at = k < 10 ? 5.0 * double(k) : 55;
        EXPECT_TRUE(near(r.waves[k], at, 2 * frame)) << "formation " << k << " at " << r.waves[k];
    }
    EXPECT_EQ(r.formations.size(), 11u) << "the boss comes after the eleventh";
    EXPECT_NE(r.formations[0], 0) << "the first draw must differ from the start value 0";
    for (size_t k = 1; k < r.formations.size(); ++k) EXPECT_NE(r.formations[k], r.formations[k - 1]);
    // The wall: nine monsters one every 0.1 s from 50 s, the last formation's first monster at 55.1 s.
    EXPECT_EQ(r.hpBetween(49.9, 50.95).size(), 9u);
    EXPECT_TRUE(r.hpBetween(51, 55).empty());
    const auto musicEnds = r.heardAt("endbgm");
    ASSERT_FALSE(musicEnds.empty());
    EXPECT_TRUE(near(musicEnds[0], 60, 2 * frame)) << musicEnds[0];
    const auto warnings = r.heardAt("battlese:0");
    ASSERT_FALSE(warnings.empty());
    EXPECT_TRUE(near(warnings[0], 62, 2 * frame)) << warnings[0];
    // The warning spins once while it grows to full size, swells a little more, and goes as the
    // boss enters.
    ASSERT_GE(r.warning.size(), 12u);
    EXPECT_TRUE(near(r.warning.front().at, 62, 2 * frame)) << r.warning.front().at;
    EXPECT_EQ(r.warning.front().posi, Vec3(0, 150, 0));
    EXPECT_NEAR(r.warning.front().scale.x, 0.1f, 1e-5);
    EXPECT_EQ(r.warning.front().rotation, 36);
    EXPECT_EQ(r.warning[9].rotation, 360);
    EXPECT_NEAR(r.warning[9].scale.y, 1.0f, 1e-5);
    EXPECT_NEAR(r.warning.back().scale.x, 1.1f, 0.01f);
    EXPECT_TRUE(near(r.warning.back().at, 63.7, 2 * frame)) << r.warning.back().at;
    ASSERT_EQ(r.s.bosses.size(), 1u);
    EXPECT_TRUE(near(r.s.bosses[0].time - r.play, 63.7, 2 * frame)) << r.s.bosses[0].time - r.play;
    // Noted after its first frame: its entry glide has begun from (0, 1000).
    EXPECT_EQ(r.s.bosses[0].posi.x, 0);
    EXPECT_NEAR(r.s.bosses[0].posi.y, 1000, 30);
    EXPECT_EQ(r.s.bosses[0].hp, 350);
    EXPECT_EQ(qb::testing::game().figures.enemyHp, 13) << "what a monster the boss summons takes";
    EXPECT_EQ(game().battle.canvas.get(), r.b.w.find("GameManager.BattleCanvas"));
}

TEST(StageCycle, MonstersToughenWaveByWaveAndBossesCycleByCycle) {
    Stage0Run r;
    r.playTo(4);
    ASSERT_EQ(r.s.bosses.size(), 3u);
    ASSERT_EQ(r.phaseRises.size(), 3u);
    struct Cycle {
        int firstHp, wallHp, lastHp, bossHp;
    };
    const Cycle expected[] = {{3, 12, 13, 350}, {15, 35, 37, 700}, {40, 70, 73, 1050}};
    double begin = 0;
    for (int n = 0; n < 3; ++n) {
        const double boss = r.s.bosses[size_t(n)].time - r.play;
        const std::vector<int> hp = r.hpBetween(begin, boss);
        ASSERT_GE(hp.size(), 12u + 9u) << "cycle " << n + 1;
        // Every formation is six monsters; the wall is the nine before the last six.
        const auto& e = expected[n];
        EXPECT_EQ(hp.front(), e.firstHp) << "cycle " << n + 1;
        EXPECT_EQ(hp.back(), e.lastHp) << "cycle " << n + 1;
        EXPECT_EQ(hp[hp.size() - 7], e.wallHp) << "cycle " << n + 1;
        EXPECT_EQ(r.s.bosses[size_t(n)].hp, e.bossHp) << "cycle " << n + 1;
        begin = r.phaseRises[size_t(n)];
    }
    EXPECT_EQ(qb::testing::game().figures.bossScore, 200);
    EXPECT_EQ(qb::testing::game().figures.enemyScore, 4);
    EXPECT_EQ(qb::testing::game().figures.enemyCoin, 1);
    EXPECT_EQ(qb::testing::game().figures.enemyExp, 1);
}

TEST(StageCycle, AMimicOrAFairyOnlyFromTheSecondCycleAtMostOneAtTheSecondToFifthWave) {
    int specials = 0;
    for (uint64_t seed : {3, 7, 11, 19}) {
        Stage0Run r(seed);
        r.playTo(4);
        Object& probe = r.b.w.instantiate(*r.b.script().Fairy, nullptr);
        const Sprite fairy = probe.get<Picture>()->sprite;
        probe.destroy();
        ASSERT_GE(r.waves.size(), 35u);
        // Waves 0-10 are cycle 1, 11-22 cycle 2, 23-34 cycle 3.
        const size_t firstWave[] = {0, 11, 23, 35};
        for (int n = 0; n < 3; ++n) {
            const double from = r.waves[firstWave[n]], to = n < 2 ? r.waves[firstWave[n + 1]] : r.waves.back() + 1;
            std::vector<double> at;
            for (const auto& m : r.s.monsters) {
                const double t = m.time - r.play;
                if (t < from || t >= to || !(m.mimic || m.look == fairy)) continue;
                at.push_back(t);
                if (m.mimic) {
                    EXPECT_EQ(m.posi, Vec3(0, 200, 0));
                } else {
                    EXPECT_EQ(std::fabs(m.posi.x), 500);
                }
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + " cycle " + std::to_string(n + 1));
            if (n == 0) {
                EXPECT_TRUE(at.empty());
            }
            ASSERT_LE(at.size(), 1u);
            if (at.empty()) continue;
            ++specials;
            bool onItsWave = false;
            for (size_t k = 1; k <= 4; ++k)
                onItsWave = onItsWave || near(at[0], r.waves[firstWave[n] + k], r.b.frameTime() / 2);
            EXPECT_TRUE(onItsWave) << "at " << at[0];
        }
    }
    EXPECT_GT(specials, 0) << "eight rolls of 40 in 101 placed nothing";
}

TEST(StageCycle, ABossDefeatRaisesThePhaseAndQuickensTheNextCycle) {
    Stage0Run r;
    r.playTo(2, 6);
    EXPECT_EQ(qb::testing::game().run.phase, 2);
    EXPECT_FLOAT_EQ(r.b.script().summon_time, 4.8f);
    EXPECT_EQ(r.b.script().SummonAllCount, 13);
    EXPECT_EQ(qb::testing::game().figures.bossHp, 700);
    EXPECT_EQ(qb::testing::game().figures.bossScore, 100);
    EXPECT_EQ(qb::testing::game().figures.enemyScore, 2);
    // The boss's score reached the run and its label.
    EXPECT_EQ(qb::testing::game().run.score, 50);
    EXPECT_EQ(r.b.w.find("GameManager.ScoreText")->get<Label>()->text(), "50");
    // Five quiet seconds after the defeat, then the next first formation.
    ASSERT_EQ(r.waves.size(), 12u);
    EXPECT_TRUE(near(r.waves[11] - r.phaseRises[0], 5, 2 * r.b.frameTime())) << r.waves[11] - r.phaseRises[0];
    // Its coins fall to the heroes and are counted.
    r.s.runUntil([] { return qb::testing::game().run.coins > 0; }, 12);
    EXPECT_GT(qb::testing::game().run.coins, 0);
    EXPECT_EQ(r.b.w.find("GameManager.CoinText")->get<Label>()->text(), std::to_string(qb::testing::game().run.coins));
    // The stage track returns after the boss track.
    bool stageTrackAgain = false;
    for (double at : r.heardAt("bgm:0")) stageTrackAgain = stageTrackAgain || at > r.phaseRises[0];
    EXPECT_TRUE(stageTrackAgain);
}

TEST(StageCycle, SummonTimeShrinksByAFifthOfASecondDownToOneAndAHalf) {
    struct Case {
        int bosses;
        float summonTime;
    };
    for (const Case& c : {Case{1, 4.8f}, Case{2, 4.6f}, Case{17, 1.6f}, Case{18, 1.5f}, Case{25, 1.5f}}) {
        BattleWorld b;
        ASSERT_TRUE(b.runToPlay());
        for (int k = 0; k < c.bosses; ++k) b.script().nextCycleFigures();
        EXPECT_NEAR(b.script().summon_time, c.summonTime, 1e-4) << c.bosses << " bosses";
        EXPECT_EQ(qb::testing::game().run.phase, 1 + c.bosses);
    }
}

TEST(StageCycle, TheLoopGoesOnWhileOneHeroStandsAndStopsWhenBothHaveFallen) {
    BattleWorld b;
    Sweeper s(b);
    ASSERT_TRUE(b.runToPlay());
    qb::testing::game().heroes.alive = {false, true};
    s.runUntil([] { return false; }, 5.5);
    EXPECT_EQ(b.script().summon_count_now, 2);
    qb::testing::game().heroes.alive = {false, false};
    s.runUntil([] { return false; }, 12);
    EXPECT_EQ(b.script().summon_count_now, 2);
    // The second formation, started before both fell, still completes: six monsters each.
    EXPECT_EQ(s.monsters.size(), 12u);
}

}  // namespace
}  // namespace qb::testing
