/*
 * Checks in a loaded battle scene how the stage figures start and grow, how a second StageManager
 * gives way to the first, and that a stage index beyond the tables summons nothing. The figures
 * live in the shared game state; now() copies them into a Figures value so that one comparison
 * covers them all.
 */
#include <gtest/gtest.h>

#include "support/Game.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

// The tables fill this by position, so the member order must match now() and the printing
// operator.
struct Figures {
    int enemyHP, enemyScore, enemyCoin, enemyEXP, bossHP, bossScore, bossCoin, bossEXP;
    bool operator==(const Figures&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << "{" << f.enemyHP << ", " << f.enemyScore << ", " << f.enemyCoin << ", " << f.enemyEXP << ", "
              << f.bossHP << ", " << f.bossScore << ", " << f.bossCoin << ", " << f.bossEXP << "}";
}
Figures now() {
    const StageFigures& f = qb::testing::game().figures;
    return {f.enemyHp, f.enemyScore, f.enemyCoin, f.enemyExp, f.bossHp, f.bossScore, f.bossCoin, f.bossExp};
}

TEST(StageFigures, StartFromTheStageTablesAndGrowWithWavesAndBosses) {
    struct Case {
        int stage;
        Figures start;
        Figures afterWaveAndBoss;   // one wave in phase 2, then one boss defeated
    };
    const Case cases[] = {
        {0, {2, 1, 1, 1, 350, 50, 5, 2}, {4, 2, 1, 1, 700, 100, 5, 2}},
        {1, {15, 1, 2, 1, 1200, 50, 10, 2}, {23, 2, 2, 1, 2400, 100, 10, 2}},
        {2, {30, 1, 3, 1, 2000, 50, 15, 2}, {48, 2, 3, 1, 4000, 100, 15, 2}},
        {3, {50, 1, 4, 1, 3500, 50, 20, 2}, {82, 2, 4, 1, 7000, 100, 20, 2}},
    };
    for (const Case& c : cases) {
        BattleWorld b(c.stage);
        // A junk value, so the check passes only if startStage really overwrites it.
        qb::testing::game().figures.enemyHp = 999;
        game().figures.startStage(c.stage);
        EXPECT_EQ(now(), c.start) << "stage " << c.stage;
        // The stage's script passes Phase * (s + 1); the wave adds Phase * (s + 1) squared.
        game().figures.raiseEnemyHp(2 * (c.stage + 1), game().run.stage);
        game().figures.raiseBoss(c.stage);
        // Stage 3, for one, goes from 50 to 50 + 2 * 4 * 4 = 82 enemy HP, and its boss HP from
        // 3500 to 7000; coins and experience stay put.
        EXPECT_EQ(now(), c.afterWaveAndBoss) << "stage " << c.stage;
    }
}

TEST(StageFigures, ASecondStageManagerEmptiesTheListAndGivesWay) {
    BattleWorld b;
    b.t.frame();
    StageManager* first = World::current().instance<StageManager>();
    // Nothing has been summoned yet, so without this stray an empty list would prove nothing.
    Object& stray = b.w.create("Stray", game().battle.canvas.get());
    qb::testing::game().battle.monsters.push_back(ObjRef(stray));
    Object& again = b.w.create("StageManager");
    again.add<StageManager>();
    b.t.frame();
    EXPECT_FALSE(again.alive());
    EXPECT_EQ(World::current().instance<StageManager>(), first);
    EXPECT_TRUE(qb::testing::game().battle.monsters.empty());
}

TEST(StageFigures, AStageIndexOutsideTheTablesStartsNoScript) {
    BattleWorld b;
    // Set after loading but before START. BattleWorld keeps its own stage number, so b.script()
    // below still reads the script of stage 0.
    qb::testing::game().run.stage = 7;
    ASSERT_TRUE(b.runToPlay());
    b.t.run(12);
    EXPECT_TRUE(qb::testing::game().battle.monsters.empty());
    EXPECT_EQ(b.script().summon_count_now, 0);
    EXPECT_EQ(b.w.countTagged("Monster"), 0u);
}

}  // namespace
}  // namespace qb::testing
