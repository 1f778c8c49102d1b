#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb {

enum class SoundKind : uint8_t { UI, Battle, Music, EndMusic };

struct SoundCall {
    SoundKind kind;
    int index;
};

// Which channels an effect may take. A full group cuts its own oldest sound, never another
// group's, so a stream of shots and hits can never silence a boss warning or a death.
enum class EffectGroup : uint8_t { Rapid, Event, Alarm };
inline constexpr std::array<int, 3> kEffectGroupChannels = {16, 12, 4};
inline constexpr int kEffectChannels = kEffectGroupChannels[0] + kEffectGroupChannels[1] + kEffectGroupChannels[2];
// A group's channels are the kEffectGroupChannels[g] from this one on.
constexpr int groupFirstChannel(EffectGroup g) {
    int first = 0;
    for (int i = 0; i < int(g); ++i) first += kEffectGroupChannels[size_t(i)];
    return first;
}
inline constexpr int kPcmRate = 44100;

// Mono 16-bit PCM at kPcmRate, made by the game's effect synthesizer.
struct Pcm {
    std::vector<int16_t> samples;
    EffectGroup group = EffectGroup::Event;
};

// A music track: a standard MIDI file that loops from its end-of-track back to its start.
struct MidiTrack {
    std::vector<uint8_t> bytes;
};

// The two sound sources: a looping music source and a one-shot effect source.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // An effect clip (UI or Battle); empty samples remove it.
    virtual void setClip(SoundKind kind, int index, const Pcm& pcm) = 0;
    // The music behind a track index; empty bytes remove it.
    virtual void setTrack(int index, const MidiTrack& track) = 0;
    // UI or Battle effect, once; overlapping allowed.
    void playEffect(SoundKind kind, int index) { record(kind, index); doPlayEffect(kind, index); }
    // Music track from its start, looping; a new track plays even after a pause.
    void playMusic(int index) {
        record(SoundKind::Music, index);
        music_ = index;
        paused_ = false;
        doPlayMusic(index);
    }
    // The game faded its music out (the track keeps playing silently).
    void noteMusicFadeOut() { record(SoundKind::EndMusic, -1); }
    int currentMusic() const { return music_; }   // -1 when none
    // A source's volume is 0..1, as on a device; the backend is given the kept value.
    void setMusicVolume(float v) {
        musicVolume_ = std::clamp(v, 0.0f, 1.0f);
        applyMusicVolume(musicVolume_);
    }
    float musicVolume() const { return musicVolume_; }
    void setEffectVolume(float v) {
        effectVolume_ = std::clamp(v, 0.0f, 1.0f);
        applyEffectVolume(effectVolume_);
    }
    float effectVolume() const { return effectVolume_; }
    void pauseMusic(bool paused) {
        paused_ = paused;
        doPauseMusic(paused);
    }
    bool musicPaused() const { return paused_; }

    // The game's sound calls, for the driver's `sounds`: kept in a fixed ring, oldest dropped.
    template <class F>
    void drainCalls(F&& f) {
        for (size_t i = head_ - count_; i < head_; ++i) f(calls_[i % calls_.size()]);
        count_ = 0;
    }

protected:
    virtual void doPlayEffect(SoundKind kind, int index) = 0;
    virtual void doPlayMusic(int index) = 0;
    virtual void doPauseMusic(bool) {}
    virtual void applyMusicVolume(float) {}
    virtual void applyEffectVolume(float) {}

private:
    void record(SoundKind kind, int index) {
        calls_[head_ % calls_.size()] = {kind, index};
        ++head_;
        if (count_ < calls_.size()) ++count_;
    }
    std::array<SoundCall, 4096> calls_{};
    size_t head_ = 0, count_ = 0;
    int music_ = -1;
    bool paused_ = false;
    float musicVolume_ = 1, effectVolume_ = 1;
};

// Plays nothing; keeps volumes, the current track and the pause as every source does (no audio
// device, tests).
class SilentSound : public SoundSystem {
public:
    void setClip(SoundKind, int, const Pcm&) override {}
    void setTrack(int, const MidiTrack&) override {}

protected:
    void doPlayEffect(SoundKind, int) override {}
    void doPlayMusic(int) override {}
};

}  // namespace qb
