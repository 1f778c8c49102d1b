#pragma once
#include "platform/Sound.h"

namespace qb {

// WebAudio: each effect clip a buffer of its PCM; each music track a looping buffer rendered
// once from its MIDI notes with simple waves (square, triangle, sawtooth, noise for the drums),
// as the browser has no General MIDI synthesizer. The page starts sound on its first tap or key.
class WebSound final : public SoundSystem {
public:
    void setClip(SoundKind kind, int index, const Pcm& pcm) override;
    void setTrack(int index, const MidiTrack& track) override;

protected:
    void doPlayEffect(SoundKind kind, int index) override;
    void doPlayMusic(int index) override;
    void doPauseMusic(bool paused) override;
    void applyMusicVolume(float v) override;
    void applyEffectVolume(float v) override;
};

}  // namespace qb
