// A minute of each boss on its stage's real "Battle" scene at phase 10 and 30 frames a second:
// the stage's waves run on beside it, the boss is placed as the stage script places it, with hit
// points it cannot lose in a minute, and the heroes are out of reach (their hit boxes meet
// nothing), so the fight is at full strength from start to end. Reports CPU time per simulated
// minute, the peak of live objects and the heap allocations of the warm half of the minute, and
// ends with a line saying whether any warm frame of any fight allocated.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "support/BattleStart.h"
#include "support/Game.h"
#include "support/MallocCount.h"
#include "platform/Physics.h"
#include "platform/World.h"
#include "stages/StageManager.h"
#include "stages/StageSummoner.h"

namespace {

constexpr int kFps = 30;
constexpr int kPhase = 10;
constexpr int kUntouchable = qb::Physics::kLayers - 1;   // a layer no rule lets meet another
constexpr long kWarmFrames = 30L * kFps;

// Fights whose warm half allocated, with the count, for the closing line.
std::vector<std::pair<std::string, size_t>>& warmAllocators() {
    static std::vector<std::pair<std::string, size_t>> fights;
    return fights;
}

void BM_BossMinuteAtPhase10(benchmark::State& state) {
    const int stage = int(state.range(0)), which = int(state.range(1));
    double cpuSeconds = 0, objects = 0;
    size_t warmAllocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = qb::bench::battleWorld(stage);
        qb::World& w = world->world;
        auto& game = qb::testing::game();
        qb::bench::runToPlay(w, kFps, 5);
        game.run.phase = kPhase;
        game.figures.bossHp = 1'000'000'000;
        w.forEachComponent([](qb::Component& c) {
            if (auto* box = dynamic_cast<qb::Trigger*>(&c); box && (c.object().hasTag("Player") || c.object().hasTag("Player1")))
                box->layer = kUntouchable;
        });
        qb::StageSummoner& script = *w.instance<qb::StageManager>()->script(stage);
        w.instantiate(*script.stageBoss[size_t(which)], game.battle.canvas.get(), qb::StageSummoner::kBossEntry);
        state.ResumeTiming();
        std::clock_t start = std::clock();
        size_t warmFrom = 0;
        for (long f = 0; f < 60L * kFps; ++f) {
            // The second half of the minute is warm: pools and lists have grown to the fight.
            if (f == 60L * kFps - kWarmFrames) {
                warmFrom = qb::bench::mallocCount();
                qb::bench::watchAllocations(true);
            }
            w.frame(1.0 / kFps);
            if (f % kFps == 0) objects = std::max(objects, double(w.liveObjectCount()));
        }
        qb::bench::watchAllocations(false);
        warmAllocs += qb::bench::mallocCount() - warmFrom;
        cpuSeconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms_per_sim_minute"] = 1000.0 * cpuSeconds / double(state.iterations());
    state.counters["objects_peak"] = objects;
    state.counters["allocs_per_warm_frame"] = double(warmAllocs) / double(kWarmFrames * state.iterations());
    if (warmAllocs > 0) warmAllocators().emplace_back("stage " + std::to_string(stage) + " boss " + std::to_string(which), warmAllocs);
}
BENCHMARK(BM_BossMinuteAtPhase10)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"stage", "boss"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (warmAllocators().empty()) {
        std::printf("0 allocations per warm frame in every fight run\n");
        return 0;
    }
    for (const auto& [fight, count] : warmAllocators())
        std::printf("%s: %zu allocations in its warm frames (break at qb_warm_allocation to see them)\n",
                    fight.c_str(), count);
    return 1;
}
