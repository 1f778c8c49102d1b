#include "support/Game.h"
#include "support/BattleWorld.h"
#include "heroes/HeroMovement.h"
#include "heroes/HeroLevels.h"

namespace qb::testing {
namespace {

class Movement : public BattleTest {
protected:
    void SetUp() override { begin(); }

    // A press away from every button, a move by `dx`, then a release: one frame each.
    void drag(float dx) {
        w.input().pointerDown(kPress);
        frames(1);
        w.input().pointerMove(kPress + Vec2{dx, 37});
        frames(1);
        w.input().pointerUp(kPress + Vec2{dx, 37});
        frames(1);
    }
    static constexpr Vec2 kPress{-100, 200};
};

// The drag moves the heroes by the finger's displacement from where the press began, within
// x -550 to 550; their rows never change.
TEST_F(Movement, DragsMoveBothHeroesSidewaysWithinTheLimits) {
    struct Case {
        float from0, from1, dx;
        float to0, to1;
    };
    const Case cases[] = {
        {0, 0, 1000, 550, 550},   {550, 550, -300, 250, 250}, {0, 0, -1000, -550, -550},
        {-100, 100, 500, 400, 550}, {-100, 100, -445, -545, -345}, {20, -20, 0, 20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from0 << ", " << c.from1 << " by " << c.dx);
        hero(0).position.x = c.from0;
        hero(1).position.x = c.from1;
        drag(c.dx);
        EXPECT_EQ(hero(0).position, (Vec3{c.to0, float(qb::testing::game().heroes.frontRowY), 0}));
        EXPECT_EQ(hero(1).position, (Vec3{c.to1, float(qb::testing::game().heroes.backRowY), 0}));
    }
}

// A retry starts with both heroes fallen from the run before: they stand on their rows all the
// same when the new run starts.
class RetryMovement : public BattleTest {
protected:
    void SetUp() override {
        begin([] { qb::testing::game().heroes.alive = {false, false}; });
    }
};

TEST_F(RetryMovement, HeroesFallenInTheLastRunStartOnTheirRows) {
    EXPECT_EQ(hero(0).position.y, float(qb::testing::game().heroes.frontRowY));
    EXPECT_EQ(hero(1).position.y, float(qb::testing::game().heroes.backRowY));
}

// While paused the heroes stand still; a finger still held afterwards continues from its press.
TEST_F(Movement, APauseFreezesTheDragWithoutForgettingItsStart) {
    w.input().pointerDown(kPress);
    frames(1);
    w.input().pointerMove(kPress + Vec2{100, 0});
    frames(1);
    EXPECT_EQ(hero(0).position.x, 100);
    qb::testing::game().run.state = GameState::Pause;
    w.input().pointerMove(kPress + Vec2{300, 0});
    frames(5);
    EXPECT_EQ(hero(0).position.x, 100);
    EXPECT_EQ(hero(1).position.x, 100);
    qb::testing::game().run.state = GameState::Play;
    frames(1);
    EXPECT_EQ(hero(0).position.x, 300);
    w.input().pointerUp(kPress + Vec2{300, 0});
    frames(1);
}

// A fallen hero ignores the drag and sinks 6 units a physics step down to -1200.
TEST_F(Movement, AFallenHeroSinksAndIgnoresTheDrag) {
    qb::testing::game().heroes.alive[1] = false;
    hero(1).position = {0, -600, 0};
    drag(200);   // three steps
    EXPECT_EQ(hero(0).position.x, 200);
    EXPECT_EQ(hero(1).position, (Vec3{0, -600 - 3 * HeroMovement::kSinkPerStep, 0}));
    frames(97);
    EXPECT_FLOAT_EQ(hero(1).position.y, HeroMovement::kSinkFloor);
    frames(20);
    EXPECT_FLOAT_EQ(hero(1).position.y, HeroMovement::kSinkFloor);
}

}  // namespace
}  // namespace qb::testing
