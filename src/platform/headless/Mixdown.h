#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Sound.h"
#include "platform/headless/WavFile.h"
#include "platform/media/MidiSynth.h"

namespace qb {

// What a run would have sounded like in the window, written to a WAV file: the music through
// FluidSynth (the media module's) and the effects on the same channel groups the window mixes
// them on, each at its source's volume. Without a sound font or the module it says so once and
// writes the effects alone.
class Mixdown {
public:
    // Null with `error` set when the file cannot be written.
    static std::unique_ptr<Mixdown> create(const std::string& wavPath, std::string& error);

    void setClip(SoundKind kind, int index, const Pcm& pcm);
    void setTrack(int index, const MidiTrack& track);
    void playEffect(SoundKind kind, int index);
    void playMusic(int index);
    void pauseMusic(bool paused);
    // Appends `frames` stereo frames with the sources at these volumes (0 to 1).
    void render(int frames, float musicVolume, float effectVolume);

    bool hasMusic() const { return synth_ != nullptr; }
    uint64_t framesWritten() const { return wav_->frames(); }

private:
    struct Voice {
        const Pcm* clip = nullptr;
        size_t at = 0;
        uint64_t started = 0;
    };

    std::unique_ptr<WavFile> wav_;
    std::unique_ptr<MidiSynth> synth_;
    std::map<std::pair<SoundKind, int>, Pcm> clips_;
    std::map<int, MidiTrack> tracks_;
    std::vector<Voice> voices_ = std::vector<Voice>(kEffectChannels);
    uint64_t plays_ = 0;
    bool paused_ = false;
    std::vector<int32_t> mix_;
    std::vector<int16_t> out_;
};

}  // namespace qb
