#pragma once
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qb {

// SDL_mixer: effects on channels grouped by EffectGroup, music as MIDI through SDL_mixer's
// FluidSynth player and a General MIDI sound font. Without an audio device it says so once and
// runs silent; without a sound font it says so once and plays the effects alone. Either way it
// keeps the volumes and the track.
class SdlSound final : public SoundSystem {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;

    bool audible() const { return open_; }
    bool hasMusic() const { return open_ && soundFont_; }
    void setClip(SoundKind kind, int index, const Pcm& pcm) override;
    void setTrack(int index, const MidiTrack& track) override;

protected:
    void doPlayEffect(SoundKind kind, int index) override;
    void doPlayMusic(int index) override;
    void doPauseMusic(bool paused) override;
    void applyMusicVolume(float v) override;
    void applyEffectVolume(float v) override;

private:
    struct Clip {
        std::vector<uint8_t> data;   // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        EffectGroup group = EffectGroup::Event;
    };
    struct Track {
        std::vector<uint8_t> bytes;   // the MIDI file
        Mix_Music* music = nullptr;   // loaded when first played
    };
    const Clip* find(SoundKind kind, int index) const;
    void removeTrack(int index);
    Mix_Music* loaded(int index);   // null, said once, when it cannot be loaded

    bool open_ = false;
    bool soundFont_ = false;
    std::map<std::pair<SoundKind, int>, Clip> clips_;
    std::map<int, Track> tracks_;
};

}  // namespace qb
