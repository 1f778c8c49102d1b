/*
 * Runs monsters through their numbered action patterns and checks where they stand, which bullets
 * they fire and when they leave the field. A test places a monster by path, sets its action and
 * drift speed before the first frame, then lets `runLogging` advance the game and return the shots
 * fired in that stretch. Successive runs continue on the same clock, so their times add up.
 * Expected numbers combine a pattern's start-up delay with its speed, so a change to either shifts
 * them.
 */
#include <optional>

#include "support/Game.h"
#include "enemies/MonsterAction.h"
#include "enemies/MoveOnly.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

constexpr const char* kPlain = "Enemy/Stage0/Monster0";   // no mover
constexpr const char* kMover = "Enemy/Stage0/Monster2";   // carries a MoveOnly

// A monster of `path` running pattern `action` (set before it first runs, as a template would).
struct PatternCase {
    const char* name;
    const char* path;
    int action;
    int stage;
    Vec3 start;
    double after;                 // seconds after placing
    std::optional<Vec3> expect;   // where it stands then; nullopt: removed
    size_t shots;                 // bullets fired by then
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

// EnemyField already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring a second copy of that base.
class MonsterPattern : public EnemyField, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(MonsterPattern, MovesAndShootsOnSchedule) {
    const PatternCase& c = GetParam();
    qb::testing::game().run.stage = c.stage;
    Object& m = place(c.path, c.start);
    m.get<MonsterAction>()->ActionNumber = c.action;
    // Plain monsters have no mover, hence the null check. MoverFirstStagesSilent goes from 300 to
    // 3, which is 99 steps or 1.98 s of its 2.5 s, so drifting starts about 0.5 s after placing.
    if (auto* mover = m.get<MoveOnly>()) mover->MoveSpeedX = 3;
    ObjRef ref(m);

    const auto shots = runLogging(c.after);

    EXPECT_EQ(shots.size(), c.shots);
    if (!c.expect) {
        EXPECT_FALSE(ref.alive());
        return;
    }
    ASSERT_TRUE(ref.alive());
    EXPECT_NEAR(m.position.x, c.expect->x, 8);
    EXPECT_NEAR(m.position.y, c.expect->y, 8);
}

// The mover steps 3 units per physics step (150 units per second). The pattern begins in the first
// frame after placing (0.02 s).
INSTANTIATE_TEST_SUITE_P(
    Patterns, MonsterPattern,
    ::testing::Values(
        PatternCase{"Idle4", kPlain, 4, 0, {100, 300, 0}, 5, Vec3{100, 300, 0}, 0},
        PatternCase{"Idle13", kPlain, 13, 0, {100, 300, 0}, 5, Vec3{100, 300, 0}, 0},
        PatternCase{"MoverFirstStagesSilent", kMover, 0, 1, {300, 300, 0}, 2.5, Vec3{3, 300, 0}, 0},
        PatternCase{"MoverThirdStageShootsOnce", kMover, 0, 2, {400, 300, 0}, 4, Vec3{-122, 300, 0}, 1},
        PatternCase{"GlideHalfway", kPlain, 1, 0, {300, 600, 0}, 3.5, Vec3{150, -400, 0}, 1},
        PatternCase{"GlideLeavesAtBottom", kPlain, 1, 0, {300, 600, 0}, 6.9, std::nullopt, 1},
        PatternCase{"DiveBeforeShots", kPlain, 3, 0, {0, 400, 0}, 2, Vec3{0, 100, 0}, 0},
        PatternCase{"DiveBottomTwoShots", kPlain, 3, 0, {0, 400, 0}, 3.6, Vec3{0, -200, 0}, 2},
        PatternCase{"DiveRisesOut", kPlain, 3, 0, {0, 400, 0}, 6.5, std::nullopt, 2},
        PatternCase{"DiveToLine", kPlain, 6, 0, {200, 500, 0}, 1.6, Vec3{200, -200, 0}, 0},
        PatternCase{"DiveOnceHalfway", kPlain, 8, 0, {-200, 500, 0}, 1.25, Vec3{-200, 200, 0}, 0},
        PatternCase{"DiveOnceShotThenRisesOut", kPlain, 8, 0, {-200, 500, 0}, 6, std::nullopt, 1},
        PatternCase{"FiveSprays", kPlain, 9, 0, {0, 600, 0}, 5.2, Vec3{0, 600, 0}, 5},
        PatternCase{"SprayStays", kPlain, 10, 0, {0, 600, 0}, 8.1, Vec3{0, 600, 0}, 8},
        PatternCase{"BurstFirstStage", kPlain, 11, 0, {0, 600, 0}, 3.1, Vec3{0, 600, 0}, 5},
        PatternCase{"DriftingSprays", kMover, 12, 0, {0, 400, 0}, 2.66, Vec3{-246, 418, 0}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyField, DriftingSprayerKeepsDriftingWhileSwayingAroundItsStart) {
    Object& m = place(kMover, {0, 400, 0});
    m.get<MonsterAction>()->ActionNumber = 12;
    m.get<MoveOnly>()->MoveSpeedX = 3;
    float lowest = 400, highest = 400;
    for (int i = 0; i < 200; ++i) {   // 4 s: grown in at 1 s, then drifting left 150 units per second
        run(0.02);
        lowest = std::min(lowest, m.position.y);
        highest = std::max(highest, m.position.y);
    }
    EXPECT_NEAR(m.position.x, -450, 8);
    EXPECT_NEAR(highest, 430, 1);
    // The low side is bounded loosely: the sway must dip under its start, but by no more than
    // about 30.
    EXPECT_GT(lowest, 369);
    EXPECT_LT(lowest, 400);
}

TEST_F(EnemyField, FieldEdgesAreInside) {
    struct Case {
        Vec3 posi;
        bool stays;
    };
    // The limits are 621 sideways and 1344 up and down, both inclusive; the outside cases lie as
    // little as 0.01 beyond.
    const Case cases[] = {
        {{621, 0, 0}, true},      {{-621, 1344, 0}, true}, {{0, -1344, 0}, true},
        {{621.01f, 0, 0}, false}, {{0, 1344.5f, 0}, false}, {{-700, 0, 0}, false},
    };
    std::vector<ObjRef> placed;
    for (const Case& c : cases) placed.emplace_back(place(kPlain, c.posi));
    run(0.02);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(placed[i].alive(), cases[i].stays) << "at x " << cases[i].posi.x << " y " << cases[i].posi.y;
}

TEST_F(EnemyField, SwayingShooterKeepsItsFirstShotSpeed) {
    Object& m = place(kMover, {0, 500, 0});
    m.get<MonsterAction>()->ActionNumber = 2;
    m.get<MoveOnly>()->MoveSpeedX = 0;   // stays on the field for both shots
    auto first = runLogging(2.6);
    ASSERT_EQ(first.size(), 1u);
    // A phase change between the shots must not alter the speed: both are expected at 350
    // downward.
    qb::testing::game().run.phase = 5;
    auto second = runLogging(3.0);
    ASSERT_EQ(second.size(), 1u);
    for (const Shot& s : {first[0], second[0]}) {
        EXPECT_NEAR(s.v.x, 0, 1e-3);
        EXPECT_NEAR(s.v.y, -350, 1e-3);
        // Comparing modulo 360 accepts 180 and -180 alike.
        EXPECT_NEAR(std::remainder(s.rotation + 180, 360.0f), 0, 1e-3);   // base 0: pointing down
    }
}

// Down shots at +-10 degrees use base 270; sprays fly at 1000 k within 40 degrees right and
// 30 degrees left of straight down.
TEST_F(EnemyField, ShotsFlyAlongTheirPictures) {
    qb::testing::game().run.phase = 3;
    Object& diver = place(kPlain, {-300, 400, 0});
    diver.get<MonsterAction>()->ActionNumber = 3;
    auto pair = runLogging(3.4);
    ASSERT_EQ(pair.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const float expectAngle = i == 0 ? 10 : -10;
        EXPECT_NEAR(angleFromDown(pair[i].v), expectAngle, 1e-2);
        EXPECT_NEAR(pair[i].v.length(), 450, 1e-2);
        // With x passed first, atan2 measures from straight up. The first shot, 10 degrees right
        // of down, gives 170 and so a rotation of 100; the second gives -170, and the resulting
        // 440 equals 80 modulo 360.
        EXPECT_NEAR(std::remainder(pair[i].rotation - (270 - kRadToDeg * std::atan2(pair[i].v.x, pair[i].v.y)), 360.0f), 0, 1e-3);
        EXPECT_NEAR(pair[i].from.y, -144, 8);   // 2.7 s into the 3 s dive
    }
    // Gone before the next log starts, so that log holds spray shots only.
    diver.destroy();

    place(kPlain, {0, 600, 0}).get<MonsterAction>()->ActionNumber = 10;
    auto sprays = runLogging(30.5);
    ASSERT_EQ(sprays.size(), 30u);
    float minAngle = 90, maxAngle = -90;
    for (const Shot& s : sprays) {
        EXPECT_NEAR(s.v.length(), 500, 1e-2);
        minAngle = std::min(minAngle, angleFromDown(s.v));
        maxAngle = std::max(maxAngle, angleFromDown(s.v));
    }
    EXPECT_GE(minAngle, -30.01f);
    EXPECT_LE(maxAngle, 40.01f);
    EXPECT_LT(minAngle, -15);   // the spread is used, not one direction
    EXPECT_GT(maxAngle, 25);
}

TEST_F(EnemyField, DriftedOffSprayerStopsShootingForGood) {
    Object& m = place(kMover, {0, 400, 0});
    m.get<MonsterAction>()->ActionNumber = 12;
    m.get<MoveOnly>()->MoveSpeedX = 0;
    ASSERT_EQ(runLogging(2.6).size(), 2u);   // shots at 2.0 and 2.5
    // 610 is still inside the 621 edge, so the monster stays on the field while its shot due at
    // 3.0 s is withheld.
    m.position.x = 610;                      // off to the side at the next shot time
    ASSERT_EQ(runLogging(0.5).size(), 0u);
    m.position.x = 0;
    // Back in the middle, 3 s would hold about six shots at the earlier 0.5 s spacing; none may
    // come, so shooting has ended rather than paused.
    EXPECT_EQ(runLogging(3).size(), 0u);
    EXPECT_TRUE(ObjRef(m).alive());
}

TEST_F(EnemyField, LastStageBurstThenLeavesUpwardSwaying) {
    qb::testing::game().run.stage = 3;
    Object& m = place(kPlain, {0, 0, 0});
    m.get<MonsterAction>()->ActionNumber = 11;
    // The last shot falls at about 1 + 59 x 0.2 = 12.8 s, so stopping at 12.95 s catches it just
    // before the climb.
    const auto shots = runLogging(12.95);   // grown at 1 s, then 60 shots 0.2 s apart
    EXPECT_EQ(shots.size(), 60u);
    EXPECT_NEAR(m.position.y, 0, 1e-3);
    float left = 0, right = 0;
    // Ninety frames are 1.8 s, ending inside the climb: 1300 units in 2 s is 650 per second, and
    // 1.76 s of that gives 1144.
    for (int i = 0; i < 90; ++i) {
        EXPECT_EQ(runLogging(0.02).size(), 0u);
        left = std::min(left, m.position.x);
        right = std::max(right, m.position.x);
    }
    EXPECT_NEAR(m.position.y, 1144, 10);   // 1.76 s into the 2 s climb to 1300
    EXPECT_NEAR(right, 50, 1);
    EXPECT_LT(left, -20);
}

TEST_F(EnemyField, RemovedShooterFiresNoMoreButItsBulletsFlyOn) {
    Object& m = place(kPlain, {0, 600, 0});
    m.get<MonsterAction>()->ActionNumber = 10;
    ASSERT_EQ(runLogging(2.1).size(), 2u);
    const std::vector<Object*> inFlight = bullets();
    const float y0 = inFlight[0]->position.y;
    m.destroy();
    // The next shot would be due at about 3 s, inside this stretch from 2.1 to 3.6 s.
    EXPECT_EQ(runLogging(1.5).size(), 0u);
    ASSERT_EQ(bullets().size(), 2u);
    EXPECT_LT(inFlight[0]->position.y, y0 - 500);
}

TEST_F(EnemyField, EnemyBulletGoesAtTheBottomLineOnly) {
    Object& m = place(kPlain, {600, 0, 0});
    m.get<MonsterAction>()->ActionNumber = 10;
    ASSERT_EQ(runLogging(1.05).size(), 1u);
    Object* b = bullets()[0];
    ObjRef ref(b);
    b->get<Body>()->velocity = {-2000, 0};   // far off the side: flies on
    b->position = {0, -1299, 0};
    run(1);
    ASSERT_TRUE(ref.alive());
    EXPECT_LT(b->position.x, -1000);
    // At 50 units per second, 0.04 s lowers the bullet 2 units, from -1299 to -1301, so the line
    // lies between the two.
    b->get<Body>()->velocity = {0, -50};
    run(0.04);
    EXPECT_FALSE(ref.alive());
}

}  // namespace
}  // namespace qb::testing
