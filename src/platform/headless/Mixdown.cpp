/*
 * Mixes a run's sound into a WAV file, block by block. Clips and tracks are stored under their
 * keys, playEffect and playMusic pick from them, and render sums the synth and the sounding voices
 * in 32 bits, clamps to 16 and appends the block. Voices point into the clip map, whose entries
 * stay put while others come and go, so only setClip on the same key has to release them.
 */
#include "platform/headless/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/SoundFont.h"
#include "platform/media/Media.h"

namespace qb {
namespace {

// SDL_mixer's volumes are steps of 1/128.
float mixerStep(float v) { return float(std::lround(std::clamp(v, 0.0f, 1.0f) * 128)) / 128; }

}  // namespace

// Only the WAV file is required. Without a font, module or synth, synth_ stays null and the music
// calls check for that.
std::unique_ptr<Mixdown> Mixdown::create(const std::string& wavPath, std::string& error) {
    auto wav = WavFile::create(wavPath, kPcmRate, error);
    if (!wav) return nullptr;
    std::unique_ptr<Mixdown> m(new Mixdown);
    m->wav_ = std::move(wav);
    std::string why;
    if (auto font = findSoundFont(why))
        if (const MediaBackends* media = loadMedia(why)) m->synth_ = media->openSynth(*font, kPcmRate, why);
    if (!m->synth_) std::cerr << noMusicMessage(why) << "\n";
    return m;
}

void Mixdown::setClip(SoundKind kind, int index, const Pcm& pcm) {
    auto key = std::make_pair(kind, index);
    // Voices on the old clip are freed before its samples are erased or replaced; they would
    // otherwise keep a dangling pointer or a position past the new end.
    if (auto it = clips_.find(key); it != clips_.end())
        for (Voice& v : voices_)
            if (v.clip == &it->second) v.clip = nullptr;
    if (pcm.samples.empty())
        clips_.erase(key);
    else
        clips_[key] = pcm;
}

void Mixdown::setTrack(int index, const MidiTrack& track) {
    if (track.bytes.empty())
        tracks_.erase(index);
    else
        tracks_[index] = track;
}

// As the window: a free channel of the clip's group, else the group's oldest sound is cut.
void Mixdown::playEffect(SoundKind kind, int index) {
    auto it = clips_.find({kind, index});
    if (it == clips_.end()) return;
    const int first = groupFirstChannel(it->second.group);
    auto begin = voices_.begin() + first, end = begin + kEffectGroupChannels[size_t(it->second.group)];
    auto v = std::find_if(begin, end, [](const Voice& x) { return x.clip == nullptr; });
    // plays_ grows with every effect started, so the smallest number marks the oldest sound.
    if (v == end) v = std::min_element(begin, end, [](const Voice& a, const Voice& b) { return a.started < b.started; });
    *v = {&it->second, 0, ++plays_};
}

void Mixdown::playMusic(int index) {
    paused_ = false;
    if (!synth_) return;
    auto it = tracks_.find(index);
    // An unknown index passes empty bytes, which stops the music.
    synth_->play(it == tracks_.end() ? std::vector<uint8_t>{} : it->second.bytes);
}

void Mixdown::pauseMusic(bool paused) {
    paused_ = paused;
    if (synth_) synth_->pause(paused);
}

void Mixdown::render(int frames, float musicVolume, float effectVolume) {
    if (frames <= 0) return;
    mix_.assign(size_t(frames) * 2, 0);
    // A paused track is not mixed at all, as in the window.
    if (synth_ && !paused_) synth_->renderInto(mix_, mixerStep(musicVolume));
    const float gain = mixerStep(effectVolume);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const auto& s = v.clip->samples;
        size_t n = std::min(size_t(frames), s.size() - v.at);
        for (size_t i = 0; i < n; ++i) {
            int32_t x = int32_t(std::lround(s[v.at + i] * gain));
            // One clip sample feeds both the left and the right slot.
            mix_[2 * i] += x;
            mix_[2 * i + 1] += x;
        }
        v.at += n;
        if (v.at >= s.size()) v.clip = nullptr;
    }
    out_.resize(mix_.size());
    // Sums can leave the 16-bit range: 20000 + 20000 is written as 32767.
    for (size_t i = 0; i < mix_.size(); ++i) out_[i] = int16_t(std::clamp(mix_[i], -32768, 32767));
    wav_->append(out_);
}

}  // namespace qb
