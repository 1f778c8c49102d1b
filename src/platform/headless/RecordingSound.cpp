#include "platform/headless/RecordingSound.h"

#include <algorithm>

namespace qb {

void RecordingSound::setClip(SoundKind kind, int index, const Pcm& pcm) {
    if (pcm.samples.empty())
        clips_.erase({kind, index});
    else
        clips_.insert({kind, index});
}

// A source's volume is 0..1, as on a device.
void RecordingSound::setMusicVolume(float v) { musicVolume_ = std::clamp(v, 0.0f, 1.0f); }
void RecordingSound::setEffectVolume(float v) { effectVolume_ = std::clamp(v, 0.0f, 1.0f); }

// Starting a track plays it, whether or not the previous one was paused.
void RecordingSound::doPlayMusic(int index) {
    music_ = index;
    paused_ = false;
}

}  // namespace qb
