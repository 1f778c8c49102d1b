// Resuming waiting sequences: 10,000 components each running one sequence. "due": every wait
// ends each frame, so all 10,000 resume; "idle": none is due, the frame only checks deadlines.
// Timed per whole frame (the frame's update and step loops over the same components included).
#include <benchmark/benchmark.h>

#include "platform/World.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class Walker : public qb::Component {
public:
    QB_COMPONENT(Walker)
    long steps = 0;
};

qb::Sequence walk(Walker& w, double pause) {
    for (;;) {
        co_await qb::wait(pause);
        ++w.steps;
    }
}

void SequenceResume(benchmark::State& state) {
    const int n = int(state.range(0));
    const bool due = state.range(1) != 0;
    qb::World world;
    std::vector<Walker*> walkers;
    for (int i = 0; i < n; ++i) {
        auto& w = world.create("Walker").add<Walker>();
        w.startSequence("Walk", walk(w, due ? kFrame : 3600));
        walkers.push_back(&w);
    }
    for (int i = 0; i < 10; ++i) world.frame(kFrame);
    long before = 0;
    for (Walker* w : walkers) before += w->steps;
    for (auto _ : state) world.frame(kFrame);
    long after = 0;
    for (Walker* w : walkers) after += w->steps;
    state.counters["resumes_per_frame"] = double(after - before) / double(state.iterations());
    state.counters["sequences"] = double(world.sequenceCount());
}

BENCHMARK(SequenceResume)
    ->ArgNames({"n", "due"})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.3);

}  // namespace
