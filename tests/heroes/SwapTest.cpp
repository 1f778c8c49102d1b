#include <vector>

#include "support/Game.h"
#include "heroes/HeroSwap.h"
#include "support/BattleWorld.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroMovement.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

class Swap : public BattleTest {
protected:
    void SetUp() override { begin(); }

    // A press and release on the swap button through the input path.
    void press() {
        const Vec2 at = w.findButton("TotchChange.ChangeButton")->object().worldPosition();
        w.input().pointerDown(at);
        frames(1);
        w.input().pointerUp(at);
        frames(1);
    }
    float rowOf(int h) const { return hero(h).position.y; }
    float mask() const { return World::current().instance<HeroSwap>()->Mask->fillAmount; }
    const float kFront = float(qb::testing::game().heroes.frontRowY);
    const float kBack = float(qb::testing::game().heroes.backRowY);
};

// A swap changes rows and guns at once and then locks the button for one second of game time.
TEST_F(Swap, ASwapTradesRowsAndGunsThenCoolsDownForASecond) {
    hero(1).position.x = 120;
    const size_t front1 = gun1().Frontbulletstock.size();
    sounds();
    press();
    EXPECT_EQ(qb::testing::game().heroes.front, 1);
    EXPECT_EQ(hero(0).position, (Vec3{0, kBack, 0}));
    EXPECT_EQ(hero(1).position, (Vec3{120, kFront, 0}));
    EXPECT_GT(gun1().Frontbulletstock.size(), front1);   // the new front hero fired at once
    EXPECT_TRUE(gun0().sequenceRunning("AutoShotBack"));
    EXPECT_EQ(count(sounds(), "battlese:9"), 1);
    EXPECT_GT(mask(), 0);

    run(0.5);
    press();   // still cooling down
    EXPECT_EQ(qb::testing::game().heroes.front, 1);
    run(0.5);
    EXPECT_EQ(mask(), 0);
    press();
    EXPECT_EQ(qb::testing::game().heroes.front, 0);
    EXPECT_EQ(rowOf(0), kFront);
    EXPECT_EQ(rowOf(1), kBack);
}

// The front hero falls from one touch; the survivor takes the front row and its front volleys at
// the end of the fall, and the second fall ends the run.
TEST_F(Swap, FallsHandOverToTheSurvivorThenEndTheRun) {
    qb::testing::game().heroes.level = {3, 2};
    qb::testing::game().heroes.exp = {4, 5};
    hero(1).get<HeroAnimation>()->DirectAttack();   // the back hero cannot be hit
    EXPECT_TRUE(qb::testing::game().heroes.alive[1]);

    hero(0).get<HeroAnimation>()->DirectAttack();
    EXPECT_FALSE(qb::testing::game().heroes.alive[0]);
    frames(1);
    EXPECT_TRUE(qb::testing::game().heroes.fallShowing);
    EXPECT_DOUBLE_EQ(w.timeScale(), 0.5);
    EXPECT_TRUE(World::current().instance<HeroSwap>()->isPush);
    EXPECT_EQ(mask(), 1);
    EXPECT_FALSE(gun0().sequenceRunning("AutoShotFront"));
    EXPECT_TRUE(gun1().sequenceRunning("AutoShotBack"));
    hero(0).get<HeroAnimation>()->DirectAttack();   // a second touch during the fall is ignored
    press();
    EXPECT_EQ(qb::testing::game().heroes.front, 0);

    run(3.2);   // 1.8 s of game time, slowed to half speed and back
    EXPECT_FALSE(qb::testing::game().heroes.fallShowing);
    EXPECT_FALSE(qb::testing::game().heroes.bothStanding);
    EXPECT_EQ(qb::testing::game().heroes.front, 1);
    EXPECT_EQ(rowOf(1), kFront);
    EXPECT_TRUE(gun1().sequenceRunning("AutoShotFront"));
    EXPECT_LE(rowOf(0), HeroMovement::kSinkFloor);
    EXPECT_EQ(qb::testing::game().run.state, GameState::Play);
    EXPECT_EQ(qb::testing::game().heroes.level, (std::vector<int>{3, 2}));   // levels last the whole run
    EXPECT_EQ(qb::testing::game().heroes.exp, (std::vector<int>{4, 5}));

    hero(1).get<HeroAnimation>()->DirectAttack();
    run(1);
    EXPECT_EQ(qb::testing::game().run.state, GameState::Play);   // not at the touch: after the fall
    run(2.5);
    EXPECT_EQ(qb::testing::game().run.state, GameState::Clear);
    EXPECT_FALSE(gun1().sequenceRunning("AutoShotFront"));
}

}  // namespace
}  // namespace qb::testing
