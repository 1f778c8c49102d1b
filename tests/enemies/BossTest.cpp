#include <functional>

#include "support/Game.h"
#include "enemies/Boss00Action.h"
#include "enemies/Boss01Action.h"
#include "enemies/Health.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

constexpr const char* kBoss00 = "Enemy/Stage0/Boss00";
constexpr const char* kBoss01 = "Enemy/Stage0/Boss01";
constexpr Vec2 kFrontMarker{-200, -900};   // PlayerPosition[0] of the field

Vec2 turned(Vec2 v, float deg) {
    const float a = deg * kDegToRad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

float rotationBase(const Shot& s) {
    return std::remainder(s.rotation + kRadToDeg * std::atan2(s.v.x, s.v.y), 360.0f);
}

// What one attack fires, checked shot by shot with the speed factor f and aimed speed s in force.
struct AttackShape {
    enum Kind { Fan, Aimed, Volley } kind;
    size_t count;
    double interval;              // between shots (volleys)
    float lo = 0, hi = 0;         // fan: degrees from straight down, counterclockwise
    float base = 270;             // rotation base
    float firstX = 0, stepX = 0;  // where shot k is fired: firstX + k * stepX
    std::vector<float> offsets{};
};

struct BossCase {
    const char* name;
    const char* path;
    int attack;
    AttackShape shape;
    double centreBy = 3.9;   // seconds after the attack began when the boss is back at x = 0
};

void checkAttack(const AttackShape& a, const std::vector<Shot>& shots, float f, float s) {
    ASSERT_EQ(shots.size(), a.count);
    const size_t perShot = a.kind == AttackShape::Volley ? a.offsets.size() : 1;
    for (size_t i = 0; i < shots.size(); ++i) {
        const auto& shot = shots[i];
        const size_t k = i / perShot;
        EXPECT_NEAR(shot.from.x, a.firstX + float(k) * a.stepX, 6) << "shot " << i;
        EXPECT_NEAR(shot.at - shots[0].at, double(k) * a.interval, 1e-6) << "shot " << i;
        EXPECT_NEAR(rotationBase(shot), std::remainder(a.base, 360.0f), 1e-2) << "shot " << i;
        const Vec2 toHero = kFrontMarker - shot.from.xy();
        switch (a.kind) {
            case AttackShape::Fan:
                EXPECT_NEAR(shot.v.length(), 1000 * f, 1e-2) << "shot " << i;
                EXPECT_GE(angleFromDown(shot.v), a.lo - 1e-3) << "shot " << i;
                EXPECT_LE(angleFromDown(shot.v), a.hi + 1e-3) << "shot " << i;
                break;
            case AttackShape::Aimed: {
                const Vec2 expect = toHero * (s / toHero.length());
                EXPECT_NEAR(shot.v.x, expect.x, 0.05) << "shot " << i;
                EXPECT_NEAR(shot.v.y, expect.y, 0.05) << "shot " << i;
                break;
            }
            case AttackShape::Volley: {
                const Vec2 expect = turned(toHero, a.offsets[i % perShot]) * f;
                EXPECT_NEAR(shot.v.x, expect.x, 0.05) << "shot " << i;
                EXPECT_NEAR(shot.v.y, expect.y, 0.05) << "shot " << i;
                break;
            }
        }
    }
}

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossField : public EnemyField {
protected:
    // A boss placed as the stage script places it, on the first seed whose draw opens with
    // `attack`; returned in the frame that attack begins, with that frame's shots.
    Object& bossOpeningWith(const char* path, int attack, std::vector<Shot>& opening) {
        for (uint64_t seed = 1; seed < 400; ++seed) {
            w.random().reseed(seed);
            Object& boss = place(path, {0, 1000, 0});
            qb::testing::game().battle.monsters.clear();
            EXPECT_TRUE(runLogging(2.48).empty());
            opening = runLogging(0.02);
            const auto& frame = *boss.get<BossAction>();
            if (frame.Attack_num == attack) return boss;
            boss.destroy();
            qb::testing::game().battle.destroyBossBullets();
            run(0.02);
        }
        ADD_FAILURE() << "no seed opens with attack " << attack;
        return canvas();
    }
};

class BossAttacks : public BossField, public ::testing::WithParamInterface<BossCase> {};

// In the third cycle: f = 0.4 + 0.15 = 0.55, s = 500 + 90 = 590 for the first attack.
TEST_P(BossAttacks, FirstAttackFiresItsShape) {
    const BossCase& c = GetParam();
    qb::testing::game().run.phase = 3;
    std::vector<Shot> shots;
    Object& boss = bossOpeningWith(c.path, c.attack, shots);
    ASSERT_NE(&boss, &canvas());
    auto rest = runLogging(3.9);   // the next attack comes 4 s or more after this one
    shots.insert(shots.end(), rest.begin(), rest.end());
    checkAttack(c.shape, shots, 0.55f, 590);
    EXPECT_EQ(qb::testing::game().battle.bossBullets.size(), shots.size());
    run(c.centreBy - 3.9);
    EXPECT_NEAR(boss.position.x, 0, 1);   // back at the centre
    EXPECT_NEAR(boss.position.y, 500, 1e-3);
}

using S = AttackShape;
INSTANTIATE_TEST_SUITE_P(
    Stage0, BossAttacks,
    ::testing::Values(
        BossCase{"Boss00WideFan", kBoss00, 0, {S::Fan, 10, 0.2, -45, 45, 0}},
        BossCase{"Boss00FanFromRight", kBoss00, 1, {S::Fan, 10, 0.2, -45, 10, 270, 450}, 4.18},
        BossCase{"Boss00FanFromLeft", kBoss00, 2, {S::Fan, 10, 0.2, -10, 45, 270, -450}, 4.18},
        BossCase{"Boss00Aimed", kBoss00, 3, {S::Aimed, 10, 0.2}},
        BossCase{"Boss00Volleys", kBoss00, 4, {S::Volley, 15, 0.5, 0, 0, 270, 0, 0, {-15, 0, 15}}},
        BossCase{"Boss01Fan", kBoss01, 0, {S::Fan, 10, 0.2, -30, 40}},
        BossCase{"Boss01SweepLeft", kBoss01, 1, {S::Fan, 10, 0.2, -20, 20, 270, 450, -90}},
        BossCase{"Boss01SweepRight", kBoss01, 2, {S::Fan, 10, 0.2, -20, 20, 270, -450, 90}},
        BossCase{"Boss01Aimed", kBoss01, 3, {S::Aimed, 10, 0.2}},
        BossCase{"Boss01Volleys", kBoss01, 4, {S::Volley, 16, 0.5, 0, 0, 270, 0, 0, {-40, -20, 0, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossField, EntersThenAttacksEveryWaitTimeFasterEachTime) {
    Object& boss = place(kBoss00, {0, 1000, 0});
    qb::testing::game().battle.monsters.clear();
    BossAction& frame = *boss.get<BossAction>();
    EXPECT_EQ(frame.BossLevel, 1);
    run(2.0);
    EXPECT_NEAR(boss.position.y, 500, 1e-3);
    EXPECT_TRUE(runLogging(0.48).empty());
    double attackStart = w.time() + 0.02;
    for (int n = 0; n < 4; ++n) {
        const int attack = [&] {
            run(0.02);
            return frame.Attack_num;
        }();
        EXPECT_EQ(frame.actcount, n);
        const double wait = frame.WaitTime[size_t(attack)];
        EXPECT_NEAR(wait, attack == 0 ? 4.0 : attack == 1 ? 4.2 : 5.0, 1e-6);
        // The attack's shots come at the factors of this attack count.
        auto shots = runLogging(wait - 0.04);
        ASSERT_FALSE(shots.empty());
        if (attack <= 2) {
            EXPECT_NEAR(shots[0].v.length(), 1000 * (0.45f + 0.05f * float(n)), 1e-2);
        } else if (attack == 3) {
            EXPECT_NEAR(shots[0].v.length(), 530 + 30 * n, 1e-2);
        }
        EXPECT_EQ(runLogging(0.02).size(), 0u);   // nothing in the frame before the next attack
        attackStart += wait;
        EXPECT_NEAR(w.time() + 0.02, attackStart, 1e-6);
    }
}

TEST_F(BossField, AimedShotsFollowTheFrontHero) {
    std::vector<Shot> shots;
    ASSERT_NE(&bossOpeningWith(kBoss00, 3, shots), &canvas());
    qb::testing::game().heroes.front = 1;   // PlayerPosition[1] at (200, -900)
    auto later = runLogging(1.9);
    ASSERT_EQ(later.size(), 9u);
    EXPECT_LT(shots[0].v.x, 0);
    for (const Shot& s : later) {
        const Vec2 toHero = Vec2{200, -900} - s.from.xy();
        EXPECT_NEAR(s.v.x, toHero.x * (530 / toHero.length()), 0.05);
        EXPECT_NEAR(s.v.y, toHero.y * (530 / toHero.length()), 0.05);
    }
}

// Killed halfway through its fan from the side, or after its last shot but before the way back:
// either way it fires nothing more and stays at the side until it is gone.
TEST_F(BossField, BossKilledAtItsSideStopsThereAndIsGoneAfterItsExplosions) {
    for (double killAt : {1.5, 3.1}) {
        SCOPED_TRACE(killAt);
        std::vector<Shot> shots;
        Object& boss = bossOpeningWith(kBoss00, 1, shots);
        ASSERT_NE(&boss, &canvas());
        ObjRef ref(boss);
        auto firing = runLogging(killAt);
        ASSERT_EQ(firing.size(), killAt < 3 ? 2u : 10u);
        ASSERT_NEAR(boss.position.x, 450, 1e-3);

        boss.get<Health>()->Damage(100000);
        EXPECT_TRUE(qb::testing::game().battle.bossBullets.empty());
        EXPECT_TRUE(runLogging(1.2).empty());
        EXPECT_TRUE(ref.alive());
        EXPECT_NEAR(boss.position.x, 450, 1e-3);   // no return to the centre
        run(0.2);
        EXPECT_FALSE(ref.alive());
        EXPECT_TRUE(runLogging(5).empty());
    }
}

}  // namespace
}  // namespace qb::testing
