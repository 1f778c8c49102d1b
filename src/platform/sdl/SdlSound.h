#pragma once
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace qb {

// SDL_mixer: the music source is a looping chunk on a channel of its own, effects take any of the
// others. Without an audio device it says so once and runs silent, keeping volumes and track.
class SdlSound final : public SoundSystem {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;

    bool audible() const { return open_; }
    void setClip(SoundKind kind, int index, const Pcm& pcm) override;
    int currentMusic() const override { return music_; }
    void setMusicVolume(float v) override;
    float musicVolume() const override { return musicVolume_; }
    void setEffectVolume(float v) override;
    float effectVolume() const override { return effectVolume_; }
    void pauseMusic(bool paused) override;
    bool musicPaused() const { return paused_; }

protected:
    void doPlayEffect(SoundKind kind, int index) override;
    void doPlayMusic(int index) override;

private:
    struct Clip {
        std::vector<uint8_t> data;   // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* find(SoundKind kind, int index) const;
    void applyEffectVolume();

    bool open_ = false;
    int music_ = -1;
    bool paused_ = false;
    float musicVolume_ = 1, effectVolume_ = 1;
    std::map<std::pair<SoundKind, int>, Clip> clips_;
};

}  // namespace qb
