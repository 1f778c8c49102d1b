// Ten simulated minutes of the autoplay bot on each stage, for each of five seeds, as
// `quellbarrow --headless --autoplay` plays them, with the bot's own share measured apart: the time
// of its decisions against the whole runs', and the heap allocations it makes in the frames after
// each run's first minute. The goal: the bot at most a fifth of the runs' time and no allocation
// of its own per frame. One seed's runs are only a few situations (a crowded boss fight costs the
// bot several times a quiet wave), so the share is taken over five.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/Session.h"
#include "support/MallocCount.h"

namespace {

constexpr double kSeconds = 600;
constexpr long kColdFrames = 60L * 30;   // the first minute: the bot's lists grow to the field
constexpr int kSeeds = 5;

// The steady clock is read without a system call, so reading it each frame costs next to
// nothing; the run is single-threaded, so on a quiet machine it is the run's CPU time.
double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_AutoplayTenMinutes(benchmark::State& state) {
    const int stage = int(state.range(0));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("qb-autoplay-bench-" + std::to_string(stage));
    double botSeconds = 0, runSeconds = 0, phases = 0;
    size_t warmAllocs = 0, warmFrames = 0;
    uint64_t seed = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        qb::app::Options o;
        o.headless = o.autoplay = true;
        o.dataDir = data.string();
        o.seed = ++seed;
        o.seedGiven = true;
        o.clock = "2030-01-02T03:04:05Z";
        o.stage = stage;
        o.seconds = kSeconds;
        const double start = seconds();
        qb::app::Session session(o);
        qb::app::Autoplay bot(session, o.stage);
        long frame = 0;
        session.beforeFrame = [&] {
            const size_t allocsBefore = qb::bench::mallocCount();
            const double t0 = seconds();
            bot.beforeFrame();
            botSeconds += seconds() - t0;
            if (++frame > kColdFrames) {
                warmAllocs += qb::bench::mallocCount() - allocsBefore;
                ++warmFrames;
            }
        };
        session.runSeconds(o.seconds);
        runSeconds += seconds() - start;
        const qb::app::Json summary = session.summary();
        const std::string text = summary.dump();
        const size_t at = text.find("\"max_phase\": ");
        if (at != std::string::npos) phases += std::stod(text.substr(at + 13));
    }
    std::filesystem::remove_all(data);
    const double n = double(state.iterations());
    state.counters["bot_share"] = runSeconds > 0 ? botSeconds / runSeconds : 0;
    state.counters["bot_ms"] = 1000 * botSeconds / n;
    state.counters["run_ms"] = 1000 * runSeconds / n;
    state.counters["bot_allocs_per_warm_frame"] = warmFrames ? double(warmAllocs) / double(warmFrames) : 0;
    state.counters["max_phase"] = phases / n;
}
BENCHMARK(BM_AutoplayTenMinutes)
    ->DenseRange(0, 3)
    ->ArgName("stage")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSeeds);

}  // namespace

BENCHMARK_MAIN();
