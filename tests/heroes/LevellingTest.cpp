/*
 * Feeds experience to one hero at a time through HeroLevels::GetEXP and compares the stored level
 * and rest with the gauge, the sound and the pop-up. All rows share one battle, so each resets the
 * hero's numbers before its gains.
 */
#include <vector>

#include "support/Game.h"
#include "heroes/ExpGauge.h"
#include "support/BattleWorld.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

using Levelling = BattleTest;

struct LevelCase {
    int chara;
    std::vector<int> gains;
    int level, exp;
    float gauge;   // the gauge stops at its maximum of 15
    int levelUps;
};

TEST_F(Levelling, ExperienceRaisesOneLevelPerPickupAndKeepsTheRest) {
    // A level costs 15 and a call grants at most one: 40 gives level 2 with 25 left, and 1 more
    // makes 26, which gives level 3 with 11 left. A gain of 0 still spends a full rest, as in {30,
    // 0}.
    const LevelCase cases[] = {
        {0, {15}, 2, 0, 0, 1},
        {0, {14}, 1, 14, 14, 0},
        {0, {14, 1}, 2, 0, 0, 1},
        {1, {40}, 2, 25, 15, 1},
        {1, {40, 1}, 3, 11, 11, 2},
        {1, {0}, 1, 0, 0, 0},
        {0, {30, 0}, 3, 0, 0, 2},
    };
    begin();
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.chara << ", " << c.gains.size() << " gains, first "
                                          << c.gains[0]);
        const size_t h = size_t(c.chara);
        qb::testing::game().heroes.level[h] = 1;
        qb::testing::game().heroes.exp[h] = 0;
        Object& marker = *game().battle.heroMarkers[h];
        const size_t popupsBefore = marker.children().size();
        // Drains earlier sounds so that the count below covers this row alone.
        sounds();
        for (int gain : c.gains) HeroLevels::GetEXP(c.chara, gain);
        ExpGauge& gauge = *game().battle.expGauges[h]->get<ExpGauge>();
        EXPECT_EQ(qb::testing::game().heroes.level[h], c.level);
        EXPECT_EQ(qb::testing::game().heroes.exp[h], c.exp);
        EXPECT_EQ(gauge.slider->value, c.gauge);
        EXPECT_EQ(gauge.slider->maxValue, 15);
        EXPECT_EQ(gauge.LvText->text(), "Lv." + std::to_string(c.level));
        EXPECT_EQ(count(sounds(), "battlese:7"), c.levelUps);
        // The level-up pop-up stands over the hero that levelled, not over the front hero.
        EXPECT_EQ(marker.children().size() - popupsBefore, size_t(c.levelUps));
        run(1);
        EXPECT_EQ(marker.children().size(), popupsBefore);
        qb::testing::game().heroes.level[h] = 1;
        gauge.SetLvText(1);
    }
}

}  // namespace
}  // namespace qb::testing
