// The physics step on the scene of the Box2D sensor reference (anchors/box2d_sensors.cpp):
// N bullets 16 x 40 flying at 400-1600 units/s with the long axis along the heading, wrapping
// round the field, against 100 static 150 x 150 targets on a jittered 10 x 10 grid; bullets
// meet targets only. Same seed and draw order as the reference, so the begin count over the
// 500 timed steps should land close to its figure (Box2D's 1-unit skin makes its own a little
// higher). Only the step is timed; the wrap pass is paused out, as there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/World.h"

namespace {

constexpr float kHalfW = 621, kHalfH = 1344, kWrapMargin = 24;
constexpr int kWarmup = 50, kTimedSteps = 500;
constexpr int kBulletLayer = 1, kTargetLayer = 2;
constexpr float kPi = 3.14159265358979f;

struct Rng {
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float uniform(float lo, float hi) { return lo + (hi - lo) * float((next() >> 40) * (1.0 / 16777216.0)); }
};

class Hit : public qb::Component {
public:
    QB_COMPONENT(Hit)
    void onTrigger(qb::Object&) override { ++hits; }
    long hits = 0;
};

struct Scene {
    qb::World world;
    std::vector<qb::Object*> bullets;

    explicit Scene(int n) {
        Rng rng{20240601};
        world.physics().allow(kBulletLayer, kTargetLayer);
        const float cellW = 2 * kHalfW / 10, cellH = 2 * kHalfH / 10;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) {
                qb::Object& t = world.create("Target");
                float x = -kHalfW + (c + 0.5f) * cellW + rng.uniform(-0.25f, 0.25f) * cellW;
                float y = -kHalfH + (r + 0.5f) * cellH + rng.uniform(-0.25f, 0.25f) * cellH;
                t.position = {x, y};
                auto& box = t.add<qb::Trigger>();
                box.size = {150, 150};
                box.layer = kTargetLayer;
                t.add<Hit>();
            }
        bullets.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const float heading = rng.uniform(0, 2 * kPi);
            const float speed = rng.uniform(400, 1600);
            qb::Object& b = world.create("Bullet");
            float x = rng.uniform(-kHalfW, kHalfW);
            float y = rng.uniform(-kHalfH, kHalfH);
            b.position = {x, y};
            b.rotation = (heading - 0.5f * kPi) * qb::kRadToDeg;   // long axis along the flight
            b.add<qb::Body>().velocity = {speed * std::cos(heading), speed * std::sin(heading)};
            auto& box = b.add<qb::Trigger>();
            box.size = {16, 40};
            box.layer = kBulletLayer;
            bullets.push_back(&b);
        }
    }

    void wrap() {
        const float limX = kHalfW + kWrapMargin, limY = kHalfH + kWrapMargin;
        for (qb::Object* b : bullets) {
            qb::Vec3& p = b->position;
            if (p.x > limX) p.x -= 2 * limX;
            else if (p.x < -limX) p.x += 2 * limX;
            if (p.y > limY) p.y -= 2 * limY;
            else if (p.y < -limY) p.y += 2 * limY;
        }
    }
    void step() { world.physics().step(world); }
};

void TriggerStep(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    for (int i = 0; i < kWarmup; ++i) {
        scene.step();
        scene.wrap();
    }
    const uint64_t begins0 = scene.world.physics().beginCount();
    for (auto _ : state) {
        scene.step();
        state.PauseTiming();
        scene.wrap();
        state.ResumeTiming();
    }
    state.counters["begin_contacts"] = double(scene.world.physics().beginCount() - begins0);
    state.counters["touching"] = double(scene.world.physics().contactCount());
    state.counters["bullets"] = double(state.range(0));
}

BENCHMARK(TriggerStep)->Arg(1000)->Arg(10000)->Iterations(kTimedSteps)->Unit(benchmark::kMillisecond);

}  // namespace
