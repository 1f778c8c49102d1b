// Heap allocations per frame of a warm world: a gun firing pooled bullets (bodies and trigger
// boxes) at drifting targets, every hit parking its bullet and growing a pooled spark with a
// tween and a completion, a timed sequence started per volley and per spark, enemy bullets
// created and destroyed every frame (not pooled), and long-lived sequences waiting. Once warm,
// the recycler and the grown vectors should serve everything: the counter should read 0.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Recycler.h"
#include "platform/World.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBulletLayer = 1, kTargetLayer = 2;
// Parking height, which doubles as the free flag: a hit puts the bullet exactly here, and
// Gun::fire takes any bullet at or above it, so one that missed everything becomes reusable as it
// flies past.
constexpr float kParkY = 1242;

// The zero scale is what Spark::free() looks for, so a spark stays taken from play() until this
// wait ends.
qb::Sequence fadeOut(qb::Object& spark) {
    co_await qb::wait(0.2);
    spark.scale = {0, 0, 0};
}

class Spark : public qb::Component {
public:
    QB_COMPONENT(Spark)
    void play(qb::Vec2 at) {
        object().position = {at.x, at.y};
        object().scale = {0.2f, 0.2f, 1};
        // The growth must finish before the fade's 0.2 s wait does; a tween still running then
        // would write a non-zero scale over the zero and the spark would not read as free.
        world().tweens().scaleTo(object(), {1, 1, 1}, 0.1).onComplete([this] { ++done; });
        startSequence("Fade", fadeOut(object()));
    }
    bool free() const { return object().scale.x == 0; }
    long done = 0;
};

class Bullet : public qb::Component {
public:
    QB_COMPONENT(Bullet)
    std::vector<qb::Ref<Spark>>* sparks = nullptr;
    void onTrigger(qb::Object&) override {
        // Read before the bullet is parked, or the spark would appear at the parking spot.
        qb::Vec2 at = object().worldPosition();
        object().position = {0, kParkY};
        get()->velocity = {};
        // The first free spark is used; with all of them busy the hit simply shows none.
        for (auto& s : *sparks)
            if (s->free()) return s->play(at);
    }
    qb::Body* get() { return object().get<qb::Body>(); }
};

class Gun : public qb::Component {
public:
    QB_COMPONENT(Gun)
    std::vector<qb::Object*> pool;
    // Reuses the first free bullet in pool order; when none is free the shot is dropped and the
    // pool does not grow.
    void fire(float x) {
        for (qb::Object* b : pool)
            if (b->position.y >= kParkY || std::abs(b->position.y) > 1400) {
                b->position = {x, -1000};
                b->get<qb::Body>()->velocity = {0, 1500};
                return;
            }
    }
};

qb::Sequence volleys(Gun& gun) {
    for (int i = 0;; ++i) {
        // Spreads the shots over x from -550 to 549: volley 0 fires at -550, -419, -288, -157 and
        // -26.
        for (int k = 0; k < 5; ++k) gun.fire(float((i * 97 + k * 131) % 1100 - 550));
        // Five shots per 0.05 s is at most 100 a second, and a miss takes about 1.5 s from -1000
        // to kParkY, so some 150 of the 300 bullets are in flight.
        co_await qb::wait(0.05);
    }
}

qb::Sequence idle(long& ticks) {
    for (;;) {
        co_await qb::wait(0.5);
        ++ticks;
    }
}

class EnemyShot : public qb::Component {
public:
    QB_COMPONENT(EnemyShot)
    void update() override {
        // Not pooled: made each frame and destroyed the next.
        if (last) last->destroy();
        qb::Object& b = world().create("EnemyBullet");
        b.add<qb::Body>().velocity = {0, -800};
        auto& box = b.add<qb::Trigger>();
        // On the target layer, so the gun's bullets can hit it as they do the monsters.
        box.layer = kTargetLayer;
        box.size = {20, 20};
        last = &b;
    }
    qb::Object* last = nullptr;
};

struct WarmWorld {
    qb::World world;
    std::vector<qb::Ref<Spark>> sparks;
    long ticks = 0;

    WarmWorld() {
        world.physics().allow(kBulletLayer, kTargetLayer);
        qb::Object& canvas = world.create("BattleCanvas");
        for (int i = 0; i < 20; ++i) {
            qb::Object& t = world.create("Monster", &canvas);
            // Five columns, four rows: i = 7 gives x = 2 * 250 - 500 = 0 and y = 1 * 200 + 200 =
            // 400.
            t.position = {float(i % 5 * 250 - 500), float(i / 5 * 200 + 200)};
            auto& box = t.add<qb::Trigger>();
            box.layer = kTargetLayer;
            box.size = {150, 150};
            // Lasts 1000 s, far beyond the 60 simulated seconds of the benchmark, so these tweens
            // stay live throughout.
            world.tweens().moveX(t, t.position.x + 40, 1000).ease(qb::Ease::Linear);
        }
        for (int i = 0; i < 64; ++i) {
            qb::Object& s = world.create("HitEffect", &canvas);
            s.scale = {0, 0, 0};
            sparks.push_back(s.add<Spark>());
        }
        auto& gun = world.create("PlayerShot", &canvas).add<Gun>();
        for (int i = 0; i < 300; ++i) {
            qb::Object& b = world.create("Bullet", &canvas);
            b.position = {0, kParkY};
            b.add<qb::Body>();
            auto& box = b.add<qb::Trigger>();
            box.layer = kBulletLayer;
            box.size = {16, 40};
            // Each bullet keeps the address of this member, so a WarmWorld must not be copied or
            // moved once built.
            b.add<Bullet>().sparks = &sparks;
            gun.pool.push_back(&b);
        }
        gun.startSequence("AutoShotFront", volleys(gun));
        canvas.add<EnemyShot>();
        for (int i = 0; i < 200; ++i) world.create("Walker", &canvas).add<qb::Component>().startSequence("Idle", idle(ticks));
    }
};

void WarmFrameAllocations(benchmark::State& state) {
    WarmWorld w;
    for (int i = 0; i < 600; ++i) w.world.frame(kFrame);   // warm: pools and vectors grown
    const uint64_t beginsBefore = w.world.physics().beginCount();
    const size_t before = qb::heapAllocationCount();
    for (auto _ : state) w.world.frame(kFrame);
    // Taken before the counters below are filled, since adding entries to that map can itself
    // allocate.
    const size_t allocations = qb::heapAllocationCount() - before;
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["contacts_per_frame"] =
        double(w.world.physics().beginCount() - beginsBefore) / double(state.iterations());
    state.counters["tweens"] = double(w.world.tweens().count());
    state.counters["sequences"] = double(w.world.sequenceCount());
}

BENCHMARK(WarmFrameAllocations)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
