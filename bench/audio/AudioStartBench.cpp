// The sound work of a start: synthesizing every effect, and writing the eight MIDI tracks too.
// The goal is well under a second in all.
#include <benchmark/benchmark.h>

#include "content/audio/Audio.h"
#include "content/audio/Effects.h"
#include "platform/headless/RecordingSound.h"

namespace {

void SynthesizeEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qb::content::audio::synthesizeEffects());
}
BENCHMARK(SynthesizeEffects)->Unit(benchmark::kMillisecond);

void RegisterAllAudio(benchmark::State& state) {
    for (auto _ : state) {
        qb::RecordingSound sound;
        qb::content::audio::registerAudio(sound);
    }
}
BENCHMARK(RegisterAllAudio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
