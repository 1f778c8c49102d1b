#include <algorithm>
#include <set>

#include "support/Game.h"
#include "enemies/BossAction.h"
#include "enemies/Health.h"
#include "enemies/MoveOnly.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

constexpr const char* kBoss10 = "Enemy/Stage1/Boss10";
constexpr const char* kBoss11 = "Enemy/Stage1/Boss11";
constexpr const char* kBoss20 = "Enemy/Stage2/Boss20";
constexpr const char* kBoss21 = "Enemy/Stage2/Boss21";
constexpr const char* kBoss30 = "Enemy/Stage3/Boss30";
constexpr const char* kBoss31 = "Enemy/Stage3/Boss31";

class BossVariants : public EnemyField {
protected:
    static constexpr double kFrame = 1.0 / kFps;

    // A boss as the stage script places it, run to the frame its attack number `k` begins, on
    // the first seed that makes that attack `attack`; `opening` holds that frame's shots.
    Object* bossAtAttack(const char* path, int k, int attack, std::vector<Shot>& opening) {
        for (uint64_t seed = 1; seed < 200; ++seed) {
            w.random().reseed(seed);
            Object& boss = place(path, {0, 1000, 0});
            qb::testing::game().battle.monsters.clear();
            BossAction& frame = *boss.get<BossAction>();
            opening = runLogging(2.5);
            while (frame.actcount < k) opening = runLogging(kFrame);
            if (frame.Attack_num == attack) {
                summonsSeen_.clear();
                return &boss;
            }
            boss.destroy();
            qb::testing::game().battle.destroyBossBullets();
            run(kFrame);
        }
        ADD_FAILURE() << "no seed makes attack " << k << " of " << path << " attack " << attack;
        return nullptr;
    }

    struct Summon {
        Vec3 posi;
        double at;
        int hp;
        bool moving;
    };
    // Frames for `seconds`, noting each summoned monster the frame it appears.
    std::vector<Summon> runNotingSummons(double seconds) {
        std::vector<Summon> out;
        for (long n = std::lround(seconds * kFps); n > 0; --n) {
            t.frame();
            for (Object* o : canvas().children()) {
                if (!o->alive() || !o->hasTag("SummonMonster")) continue;
                if (!summonsSeen_.insert({o->id().index, o->id().gen}).second) continue;
                auto* mover = o->get<MoveOnly>();
                out.push_back({o->position, w.time(), o->get<Health>()->HP, mover && mover->Move});
            }
        }
        return out;
    }
    std::set<std::pair<uint32_t, uint32_t>> summonsSeen_;
};

// Five of the six open with their summoning attack and repeat it every fifth attack; the
// second stage's second boss draws all five alike. Each waits its own time after each attack,
// and a dead boss starts nothing more.
TEST_F(BossVariants, EachBossAttacksInItsOrderUntilKilled) {
    struct Case {
        const char* path;
        bool opener;
        std::array<double, 5> waits;
    };
    const std::array<double, 5> usual{4.0, 4.2, 5.0, 5.0, 5.0};
    const Case cases[] = {
        {kBoss10, true, usual},  {kBoss11, false, usual}, {kBoss20, true, usual},
        {kBoss21, true, usual},  {kBoss30, true, usual},  {kBoss31, true, {4.0, 4.2, 4.5, 4.5, 4.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Object& boss = place(c.path, {0, 1000, 0});
        qb::testing::game().battle.monsters.clear();
        BossAction& frame = *boss.get<BossAction>();
        run(2.5);
        std::set<int> drawn;
        double started = w.time();
        for (int k = 0; k < 11; ++k) {
            ASSERT_EQ(frame.actcount, k);
            const int attack = frame.Attack_num;
            drawn.insert(attack);
            if (c.opener) {
                EXPECT_EQ(attack == 0, k % 5 == 0) << "attack " << k << " is " << attack;
            }
            EXPECT_NEAR(frame.WaitTime[size_t(attack)], c.waits[size_t(attack)], 1e-6);
            while (frame.actcount == k) run(kFrame);
            EXPECT_NEAR(w.time() - started, c.waits[size_t(attack)], kFrame / 2) << "attack " << k;
            started = w.time();
        }
        if (!c.opener) {
            EXPECT_GT(drawn.size(), 2u);
        }
        ObjRef ref(boss);
        boss.get<Health>()->Damage(1 << 30);
        EXPECT_TRUE(qb::testing::game().battle.bossBullets.empty());
        run(1.4);
        EXPECT_FALSE(ref.alive());
        // Nothing more while it falls, but for the first shot of a side attack: only the shots
        // after an attack's first are checked against its HP.
        const auto& listed = qb::testing::game().battle.bossBullets;
        EXPECT_LE(std::count_if(listed.begin(), listed.end(), [](const ObjRef& r) { return r.alive(); }), 1);
    }
}

// The summons: a sway each way (d_i = d_0 - i step) before each, placed at its height with the
// stage's monster hit points, moving at once only where the boss switches the mover on.
TEST_F(BossVariants, SummoningAttacksPlaceSummonedMonstersWithTheMonsterFigures) {
    struct Case {
        const char* path;
        int count;
        double d0, step;
        float yLo, yHi, yStep;
        bool moving;
    };
    const Case cases[] = {
        {kBoss10, 3, 0.5, 0.1, -100, 300, 0, false}, {kBoss20, 4, 0.5, 0.1, 200, 400, 0, true},
        {kBoss21, 6, 0.4, 0.05, 400, 400, 20, true}, {kBoss30, 6, 0.4, 0.05, 400, 400, 20, true},
        {kBoss31, 6, 0.4, 0.05, 250, 250, 20, false},
    };
    qb::testing::game().figures.enemyHp = 57;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<Shot> opening;
        Object* boss = bossAtAttack(c.path, 0, 0, opening);
        ASSERT_NE(boss, nullptr);
        const double start = w.time();
        const auto summons = runNotingSummons(3.9);
        ASSERT_EQ(summons.size(), size_t(c.count));
        double due = 0;
        for (int i = 0; i < c.count; ++i) {
            const Summon& s = summons[size_t(i)];
            due += 2 * (c.d0 - c.step * i);
            EXPECT_NEAR(s.at - start, due, 1.5 * kFrame) << "summon " << i;
            EXPECT_LE(std::fabs(s.posi.x), 510);   // a sliding one has had a step
            EXPECT_GE(s.posi.y, c.yLo + c.yStep * float(i) - 15);   // a moving one has had a step
            EXPECT_LE(s.posi.y, c.yHi + c.yStep * float(i));
            EXPECT_EQ(s.hp, 57);
            EXPECT_EQ(s.moving, c.moving);
        }
        const auto& listed = qb::testing::game().battle.bossBullets;
        if (!c.moving) {   // moving ones may have left the field already
            EXPECT_EQ(size_t(std::count_if(listed.begin(), listed.end(), [](const ObjRef& r) { return r.alive(); })),
                      size_t(c.count))
                << "each summon joins the boss's bullets";
        }
        EXPECT_NEAR(boss->position.x, 50 - 5.0f * float(c.count - 1), 1) << "after its last sway";
        boss->get<Health>()->Damage(1 << 30);
        run(kFrame);
        EXPECT_EQ(w.countTagged("SummonMonster"), 0u) << "summons go with their boss";
        run(1.5);
    }
}

// Boss30's attack 1 sows four bullets that stand still where they are put until the boss falls.
TEST_F(BossVariants, TheFourthStageBossSowsStillBulletsThatGoWithIt) {
    std::vector<Shot> opening;
    Object* boss = bossAtAttack(kBoss30, 1, 1, opening);
    ASSERT_NE(boss, nullptr);
    auto placed = runLogging(1.3);
    placed.insert(placed.begin(), opening.begin(), opening.end());
    ASSERT_EQ(placed.size(), 4u);
    for (const Shot& s : placed) {
        EXPECT_EQ(s.v, Vec2(0, 0));
        EXPECT_LE(std::fabs(s.from.x), 550);
        EXPECT_GE(s.from.y, 200);
        EXPECT_LE(s.from.y, 250);
    }
    run(2);
    const auto still = bullets();
    ASSERT_EQ(still.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(still[i]->position, placed[i].from) << "it has not moved";
    boss->get<Health>()->Damage(1 << 30);
    run(kFrame);
    EXPECT_TRUE(bullets().empty());
}

// The shot kinds only the later bosses use, as their first non-summoning attack (f and s at
// actcount 1, BossLevel 1: f = 0.5).
TEST_F(BossVariants, RainsSweepsBurstsAndLegsFireTheirShape) {
    struct Case {
        const char* name;
        const char* path;
        int attack;
        size_t shots;
        void (*check)(const std::vector<Shot>& shots, Vec3 boss);
        bool bossHoldsHeight = false;
    };
    const Case cases[] = {
        {"Boss10Rain", kBoss10, 3, 20,
         [](const std::vector<Shot>& shots, Vec3 boss) {
             for (size_t i = 0; i < shots.size(); ++i) {
                 EXPECT_EQ(shots[i].v, Vec2(0, -1400 * 0.5f)) << i;
                 EXPECT_LE(std::fabs(shots[i].from.x - boss.x), 500) << i;
                 EXPECT_NEAR(std::remainder(shots[i].rotation - 90, 360.0f), 0, 1e-3) << i;
                 EXPECT_NEAR(shots[i].at - shots[0].at, 0.5 * double(i / 5), 1e-6) << i;
             }
         },
         true},
        {"Boss20Sweep", kBoss20, 3, 20,
         [](const std::vector<Shot>& shots, Vec3) {
             for (size_t i = 0; i < shots.size(); ++i) {
                 const float angle = i < 10 ? -156.0f - 6 * float(i) : -204.0f + 6 * float(i - 10);
                 EXPECT_NEAR(angleFromDown(shots[i].v), std::remainder(angle - 180, 360.0f), 1e-2) << i;
                 EXPECT_NEAR(shots[i].v.length(), 1000 * 0.5f, 1e-2);
             }
         }},
        {"Boss21Bursts", kBoss21, 4, 30,
         [](const std::vector<Shot>& shots, Vec3) {
             // Five bursts 0.5 s apart, each two volleys of three 0.1 s apart.
             for (size_t i = 0; i < shots.size(); ++i)
                 EXPECT_NEAR(shots[i].at - shots[0].at, 0.5 * double(i / 6) + 0.1 * double(i % 6 / 3), 1e-6) << i;
         }},
        {"Boss21Legs", kBoss21, 1, 15,
         [](const std::vector<Shot>& shots, Vec3) {
             for (size_t i = 0; i < shots.size(); ++i) {
                 EXPECT_NEAR(shots[i].v.length(), 1400 * (0.4f + 0.04f + 0.04f), 1e-2) << i;
                 EXPECT_NEAR(shots[i].at - shots[0].at, 0.15 * double(i), kFrame) << i;   // 7.5 frames apart
             }
             // Left, right, left: the legs' shots come from either side of the centre.
             EXPECT_LT(shots[4].from.x, 0);
             EXPECT_GT(shots[9].from.x, 0);
             EXPECT_LT(shots[14].from.x, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Shot> shots;
        Object* boss = bossAtAttack(c.path, 1, c.attack, shots);
        ASSERT_NE(boss, nullptr);
        const Vec3 at = boss->position;
        auto rest = runLogging(3.9);
        shots.insert(shots.end(), rest.begin(), rest.end());
        // What the standing summons of attack 0 spray is theirs, not the boss's: it comes from
        // below a boss that holds its height.
        if (c.bossHoldsHeight)
            std::erase_if(shots, [&](const Shot& s) { return std::fabs(s.from.y - at.y) > 1; });
        ASSERT_EQ(shots.size(), c.shots);
        c.check(shots, at);
        boss->destroy();
        qb::testing::game().battle.destroyBossBullets();
        run(kFrame);
    }
}

}  // namespace
}  // namespace qb::testing
