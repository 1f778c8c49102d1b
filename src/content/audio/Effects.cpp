#include "content/audio/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qb::content::audio {
namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of an effect: a wave gliding from one pitch to another (for noise, the rate it is
// resampled at), with a short attack and an exponential fade.
struct Tone {
    Wave wave;
    float startHz, endHz;
    float delay, seconds;
    float level = 1;
    float attack = 0.003f;
    float fade = 4;            // how many e-foldings the voice decays over its length
    float vibratoHz = 0, vibratoDepth = 0;
};

struct EffectRecipe {
    SoundKind kind;
    int index;
    EffectGroup group;
    float peak;                // the clip is scaled to this share of full scale
    std::vector<Tone> tones;
};

// Shots, hits and coins come many a second: quiet, short, and in the group that may cut itself.
const std::vector<EffectRecipe>& recipes() {
    using enum Wave;
    static const std::vector<EffectRecipe> kRecipes = {
        // Interface: a tick, a back-step, a confirm, coins, a gem, an upgrade, a purchase.
        {SoundKind::UI, 0, EffectGroup::Event, 0.45f, {{Square, 1200, 1500, 0, 0.06f, 0.6f}}},
        {SoundKind::UI, 2, EffectGroup::Event, 0.45f,
         {{Triangle, 880, 880, 0, 0.06f}, {Triangle, 660, 640, 0.06f, 0.09f}}},
        {SoundKind::UI, 3, EffectGroup::Event, 0.5f,
         {{Square, 660, 660, 0, 0.06f, 0.5f}, {Square, 990, 990, 0.06f, 0.1f, 0.5f}}},
        {SoundKind::UI, 4, EffectGroup::Event, 0.5f,
         {{Square, 988, 988, 0, 0.06f, 0.5f}, {Square, 1319, 1319, 0.06f, 0.12f, 0.5f},
          {Square, 1568, 1568, 0.14f, 0.2f, 0.4f}}},
        {SoundKind::UI, 5, EffectGroup::Event, 0.5f,
         {{Triangle, 1047, 1047, 0, 0.1f}, {Triangle, 1319, 1319, 0.07f, 0.1f},
          {Triangle, 1568, 1568, 0.14f, 0.1f}, {Triangle, 2093, 2093, 0.21f, 0.35f}, {Sine, 4186, 4186, 0.21f, 0.3f, 0.2f}}},
        {SoundKind::UI, 6, EffectGroup::Event, 0.5f,
         {{Square, 440, 1320, 0, 0.22f, 0.5f, 0.003f, 2}, {Triangle, 1760, 1760, 0.2f, 0.25f}}},
        {SoundKind::UI, 7, EffectGroup::Event, 0.55f,
         {{Triangle, 784, 784, 0, 0.12f}, {Triangle, 988, 988, 0.08f, 0.12f}, {Triangle, 1175, 1175, 0.16f, 0.12f},
          {Triangle, 1568, 1568, 0.24f, 0.5f}, {Square, 3136, 3136, 0.24f, 0.4f, 0.15f}}},

        // Battle.
        {SoundKind::Battle, 0, EffectGroup::Alarm, 0.6f,   // boss warning: three rising sirens
         {{Saw, 330, 660, 0, 0.36f, 1, 0.02f, 1}, {Saw, 330, 660, 0.4f, 0.36f, 1, 0.02f, 1},
          {Saw, 330, 660, 0.8f, 0.5f, 1, 0.02f, 2}, {Square, 165, 330, 0, 1.3f, 0.5f, 0.02f, 1.5f}}},
        {SoundKind::Battle, 1, EffectGroup::Rapid, 0.3f,   // coin
         {{Square, 988, 988, 0, 0.05f, 0.6f, 0.002f, 0.5f}, {Square, 1319, 1319, 0.05f, 0.14f, 0.6f}}},
        {SoundKind::Battle, 2, EffectGroup::Rapid, 0.28f,  // monster damaged
         {{Noise, 6000, 2000, 0, 0.05f}, {Square, 220, 110, 0, 0.05f, 0.6f}}},
        {SoundKind::Battle, 5, EffectGroup::Rapid, 0.22f,  // the front hero's volley
         {{Square, 1400, 500, 0, 0.08f, 0.7f, 0.002f, 3}, {Noise, 9000, 9000, 0, 0.03f, 0.3f}}},
        {SoundKind::Battle, 6, EffectGroup::Event, 0.5f,   // an enemy bursts
         {{Noise, 5000, 400, 0, 0.35f}, {Sine, 140, 40, 0, 0.3f, 0.9f, 0.002f, 3}}},
        {SoundKind::Battle, 7, EffectGroup::Alarm, 0.5f,   // level up
         {{Triangle, 523, 523, 0, 0.08f}, {Triangle, 659, 659, 0.07f, 0.08f}, {Triangle, 784, 784, 0.14f, 0.08f},
          {Triangle, 1047, 1047, 0.21f, 0.4f}, {Square, 2093, 2093, 0.21f, 0.4f, 0.2f, 0.003f, 4, 7, 0.01f}}},
        {SoundKind::Battle, 8, EffectGroup::Alarm, 0.55f,  // a hero falls
         {{Square, 800, 90, 0, 0.7f, 0.7f, 0.003f, 2, 9, 0.04f}, {Noise, 3000, 300, 0, 0.5f, 0.5f}}},
        {SoundKind::Battle, 9, EffectGroup::Event, 0.4f,   // heroes swap
         {{Noise, 1500, 9000, 0, 0.14f, 0.6f, 0.03f, 3}, {Sine, 500, 950, 0, 0.12f}}},
    };
    return kRecipes;
}

// A small fixed generator: the effects sound the same on every start.
struct NoiseSource {
    uint32_t state = 0x9E3779B9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

float waveAt(Wave w, double phase) {   // phase in cycles, [0, 1)
    switch (w) {
        case Wave::Sine: return float(std::sin(2 * std::numbers::pi * phase));
        case Wave::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle: return float(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        case Wave::Saw: return float(2 * phase - 1);
        case Wave::Noise: return 0;
    }
    return 0;
}

void addTone(std::vector<float>& mix, const Tone& t, NoiseSource& noise) {
    const size_t start = size_t(t.delay * kPcmRate), count = size_t(t.seconds * kPcmRate);
    if (mix.size() < start + count) mix.resize(start + count);
    double phase = 0;
    float held = noise.next();
    for (size_t i = 0; i < count; ++i) {
        float x = float(i) / float(count);   // 0..1 through the voice
        double hz = t.startHz * std::pow(double(t.endHz) / t.startHz, x);
        if (t.vibratoHz > 0) hz *= 1 + t.vibratoDepth * std::sin(2 * std::numbers::pi * t.vibratoHz * i / kPcmRate);
        phase += hz / kPcmRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            held = noise.next();
        }
        float sample = t.wave == Wave::Noise ? held : waveAt(t.wave, phase);
        float time = float(i) / kPcmRate;
        float envelope = std::min(1.0f, time / t.attack) * std::exp(-t.fade * x);
        // The last few milliseconds ramp to zero so no voice ends in a click.
        envelope *= std::min(1.0f, float(count - i) / (0.004f * kPcmRate));
        mix[start + i] += sample * envelope * t.level;
    }
}

}  // namespace

std::vector<EffectClip> synthesizeEffects() {
    std::vector<EffectClip> out;
    NoiseSource noise;
    for (const EffectRecipe& r : recipes()) {
        std::vector<float> mix;
        for (const Tone& t : r.tones) addTone(mix, t, noise);
        float loudest = 0;
        for (float s : mix) loudest = std::max(loudest, std::abs(s));
        float scale = loudest > 0 ? r.peak / loudest : 0;
        EffectClip clip{r.kind, r.index, {}};
        clip.pcm.group = r.group;
        clip.pcm.samples.reserve(mix.size());
        for (float s : mix) clip.pcm.samples.push_back(int16_t(std::lround(s * scale * 32767)));
        out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace qb::content::audio
