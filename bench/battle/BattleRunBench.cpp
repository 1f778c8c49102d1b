// Ten simulated minutes of the first stage on the real "Battle" scene at 30 frames a second, with
// hero 0 dragged left and right through the input path; a run that ends is retried at once, as
// the retry button does. Reports CPU time per simulated minute, heap allocations per frame once
// warm (frames of a running battle, past the first two minutes and ten seconds from a reload),
// the peaks of pool sizes and live objects before and after two minutes (they should not grow),
// and the phase reached.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

#include "support/BattleStart.h"
#include "support/Game.h"
#include "flow/RunManager.h"
#include "platform/Pools.h"
#include "platform/Recycler.h"
#include "platform/Registry.h"
#include "platform/World.h"

namespace {

constexpr int kFps = 30;
constexpr double kMinutes = 10;

size_t poolTotal() {
    size_t n = 0;
    for (auto& [name, size] : qb::PoolSizes::instance().snapshot()) n += size;
    return n;
}

void BM_BattleTenMinutes(benchmark::State& state) {
    double warmAllocs = 0, warmFrames = 0, phase = 0, cpuSeconds = 0, runs = 0;
    double poolsEarly = 0, poolsLate = 0, objectsEarly = 0, objectsLate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = qb::bench::battleWorld(0);
        qb::World& w = world->world;
        state.ResumeTiming();
        std::clock_t start = std::clock();

        const long frames = long(kMinutes * 60 * kFps);
        long sinceReload = 0;
        qb::Vec2 press{0, -1100};
        w.input().pointerDown(press);
        for (long f = 0; f < frames; ++f) {
            double t = double(f) / kFps;
            // Sweep the heroes across the field every four seconds.
            w.input().pointerMove({press.x + 540 * float(std::sin(t * 1.57)), press.y});
            size_t before = qb::heapAllocationCount();
            w.frame(1.0 / kFps);
            ++sinceReload;
            if (t > 120 && sinceReload > 10 * kFps) {
                warmAllocs += double(qb::heapAllocationCount() - before);
                warmFrames += 1;
            }
            phase = std::max(phase, double(qb::testing::game().run.phase));
            if (f % kFps == 0) {   // sampled once a second: the sampling is not what is measured
                double& pools = t < 120 ? poolsEarly : poolsLate;
                double& objects = t < 120 ? objectsEarly : objectsLate;
                pools = std::max(pools, double(poolTotal()));
                objects = std::max(objects, double(w.liveObjectCount()));
            }
            if (qb::testing::game().run.state == qb::GameState::Clear) {
                ++runs;
                w.input().pointerUp(press);
                w.loadSceneNow("Battle");
                w.input().pointerDown(press);
                sinceReload = 0;
            }
        }
        cpuSeconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["allocs_per_warm_frame"] = warmFrames > 0 ? warmAllocs / warmFrames : 0;
    // Peaks of the summed pool sizes and of live objects, before and after the first two minutes.
    state.counters["pool_peak_first_2min"] = poolsEarly;
    state.counters["pool_peak_after"] = poolsLate;
    state.counters["objects_peak_first_2min"] = objectsEarly;
    state.counters["objects_peak_after"] = objectsLate;
    state.counters["max_phase"] = phase;
    state.counters["runs_per_10min"] = runs / double(state.iterations());
    state.counters["cpu_ms_per_sim_minute"] = 1000.0 * cpuSeconds / (double(state.iterations()) * kMinutes);
}
BENCHMARK(BM_BattleTenMinutes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
