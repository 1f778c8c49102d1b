/*
 * Checks that pooled battle effects are reused once parked above the field and that a pool grows
 * only when no parked effect is left. Time drives the cases: an effect is busy for its play time,
 * so each run() puts the next request just before or just after the moment it parks. The summon
 * circle is followed through one life and a restart.
 */
#include "support/Game.h"
#include "effects/DeathEffectManager.h"
#include "effects/HitEffectManager.h"
#include "effects/SummonEffectAnimation.h"
#include "platform/Pools.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

// The pools as the driver reads them.
size_t poolSize(std::string_view name) {
    for (const auto& [pool, size] : PoolSizes::instance().snapshot())
        if (pool == name) return size;
    // ADD_FAILURE marks the test failed yet lets it go on, which a function returning a value
    // needs: gtest's fatal assertions only compile in void functions.
    ADD_FAILURE() << "no pool " << name;
    return 0;
}

struct EffectCase {
    const char* pool;
    void (*request)(Vec3);
    double plays;   // seconds until it parks
};
const EffectCase kEffects[] = {
    {"HitEffectManager.HitList", HitEffectManager::EffectStart, 0.1},
    {"HitEffectManager.HitList1", HitEffectManager::EffectStart1, 0.1},
    {"HitEffectManager.HitList2", HitEffectManager::EffectStart2, 0.1},
    {"DeathEffectManager.EffectList", DeathEffectManager::EffectStart, 0.4},
};

TEST_F(EnemyField, BusyEffectsGrowTheirPoolParkedOnesAreReused) {
    for (const EffectCase& e : kEffects) {
        e.request({10, 20, 0});
        e.request({30, 40, 0});   // the first still plays
        EXPECT_EQ(poolSize(e.pool), 2u) << e.pool;
        // For a 0.1 s effect this reaches 0.08 s, so both are still busy and the third request
        // makes 3. After 0.04 s more the first two are 0.12 s old, the third only 0.04 s, and the
        // fourth request takes a parked one.
        run(e.plays - 0.02);
        e.request({50, 60, 0});
        EXPECT_EQ(poolSize(e.pool), 3u) << e.pool;
        run(0.04);   // the first two have parked at (0, 1500)
        e.request({70, 80, 0});
        EXPECT_EQ(poolSize(e.pool), 3u) << e.pool;
    }
    // Each look has its own pool: the requests above never crossed over.
    for (const EffectCase& e : kEffects) EXPECT_EQ(poolSize(e.pool), 3u) << e.pool;
}

TEST_F(EnemyField, EffectParksAboveTheFieldWhenItsFramesAreDone) {
    for (const EffectCase& e : kEffects) {
        e.request({-100, 200, 0});
        Object* effect = nullptr;
        // Position is the only key to the new effect. The effect of the previous case has parked
        // by now, so it can't match the same spot.
        for (Object* o : canvas().children())
            if (o->position == Vec3{-100, 200, 0}) effect = o;
        ASSERT_NE(effect, nullptr) << e.pool;
        run(e.plays - 0.02);
        EXPECT_EQ(effect->position, (Vec3{-100, 200, 0})) << e.pool;
        run(0.02);
        EXPECT_EQ(effect->position, (Vec3{0, 1500, 0})) << e.pool;
    }
}

// Free means parked at y >= 1500, exactly 1500 included.
TEST_F(EnemyField, OnlyEffectsAtOrAboveTheParkingLineAreFree) {
    struct Case {
        float y;
        size_t poolAfter;
    };
    for (const Case& c : {Case{1500, 1}, Case{1700, 1}, Case{1499.9f, 2}}) {
        SCOPED_TRACE(c.y);
        qb::testing::game().battle.explosions.clear();
        DeathEffectManager::EffectStart({0, 0, 0});
        run(0.5);
        qb::testing::game().battle.explosions[0]->position.y = c.y;
        DeathEffectManager::EffectStart({5, 5, 0});
        EXPECT_EQ(qb::testing::game().battle.explosions.size(), c.poolAfter);
    }
}

TEST_F(EnemyField, WarmPoolsStopGrowing) {
    // A steady fight: a spark every 0.06 s and an explosion every 0.3 s for a minute.
    for (int i = 0; i < 1000; ++i) {
        // When a spark is requested, the previous one is 0.06 s old and busy, the one before 0.12
        // s old and parked, so two are enough. Explosions work out alike, at 0.3 s and 0.6 s
        // against 0.4 s of play. Their heights stay below 900, short of the parking line.
        HitEffectManager::EffectStart({float(i % 600), 0, 0});
        if (i % 5 == 0) DeathEffectManager::EffectStart({0, float(i % 900), 0});
        run(0.06);
    }
    EXPECT_EQ(poolSize("HitEffectManager.HitList"), 2u);
    EXPECT_EQ(poolSize("DeathEffectManager.EffectList"), 2u);
    const size_t objects = w.liveObjectCount();
    for (int i = 0; i < 200; ++i) {
        HitEffectManager::EffectStart({0, 0, 0});
        DeathEffectManager::EffectStart({0, 0, 0});
        run(0.42);
    }
    EXPECT_EQ(w.liveObjectCount(), objects);
}

TEST_F(EnemyField, SummonCircleGrowsSpinsAndParks) {
    Object& circle = w.instantiate(w.templ("Effect/Prefab/MagicCircle"), &canvas());
    circle.position = {150, 400, 0};
    run(0.02);   // it first runs in this frame
    EXPECT_LT(circle.scale.x, 0.2f);
    run(0.48);
    EXPECT_NEAR(circle.scale.x, 1, 0.01);
    EXPECT_GT(circle.rotation, 100);
    EXPECT_EQ(circle.position, (Vec3{150, 400, 0}));
    run(0.32);
    EXPECT_EQ(circle.scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(circle.position, (Vec3{0, 1242, 0}));
    EXPECT_LT(circle.rotation, 360);   // the spin runs on after parking
    run(0.5);
    EXPECT_EQ(circle.rotation, 360);

    // Rotation and position are set before ReStart, which must bring the scale back to zero at
    // once, before another frame runs.
    circle.rotation = 0;   // the stage script's reuse
    circle.position = {-50, 300, 0};
    circle.get<SummonEffectAnimation>()->ReStart();
    EXPECT_EQ(circle.scale, (Vec3{0, 0, 0}));
    run(0.48);
    EXPECT_NEAR(circle.scale.x, 1, 0.01);
    run(0.32);
    EXPECT_EQ(circle.position, (Vec3{0, 1242, 0}));
}

}  // namespace
}  // namespace qb::testing
