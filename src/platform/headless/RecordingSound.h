#pragma once
#include <cstddef>
#include <set>
#include <utility>

#include "platform/Sound.h"

namespace qb {

// Plays nothing, but keeps what a listener would be hearing: the track, whether it is paused,
// both volumes, and which clips the game has given.
class RecordingSound final : public SoundSystem {
public:
    void setClip(SoundKind kind, int index, const Pcm& pcm) override;
    int currentMusic() const override { return music_; }
    void setMusicVolume(float v) override;
    float musicVolume() const override { return musicVolume_; }
    void setEffectVolume(float v) override;
    float effectVolume() const override { return effectVolume_; }
    void pauseMusic(bool paused) override { paused_ = paused; }

    bool musicPaused() const { return paused_; }
    bool hasClip(SoundKind kind, int index) const { return clips_.count({kind, index}) > 0; }

protected:
    void doPlayEffect(SoundKind, int) override {}
    void doPlayMusic(int index) override;

private:
    int music_ = -1;
    bool paused_ = false;
    float musicVolume_ = 1, effectVolume_ = 1;
    std::set<std::pair<SoundKind, int>> clips_;
};

}  // namespace qb
