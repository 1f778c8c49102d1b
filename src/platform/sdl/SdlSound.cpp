/*
 * Plays effects and looping music through SDL_mixer, from chunks already converted to the device's
 * format. The constructor opens the device; if that fails, open_ stays false and later calls keep
 * only the volumes, track and pause flag. setClip fills the map under kind and index, and both
 * play methods look their chunk up there, so a clip given while the device is closed is not kept
 * for later. Music and effects have separate channels, which lets each have its own volume.
 */
#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

namespace qb {
namespace {

constexpr int kMusicChannel = 0;
// Shots and hits overlap a lot; SDL_mixer's default of 8 channels would cut them off.
constexpr int kChannels = 32;
constexpr int kPcmRate = 44100;

// Maps 0..1 onto the mixer's 0..128: 0.5 gives 64. Callers clamp first.
int mixVolume(float v) { return int(std::lround(v * MIX_MAX_VOLUME)); }

}  // namespace

SdlSound::SdlSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "quellbarrow: no audio (" << SDL_GetError() << "), running without sound\n";
        return;
    }
    if (Mix_OpenAudio(kPcmRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "quellbarrow: no audio device (" << Mix_GetError() << "), running without sound\n";
        // The destructor returns early while open_ is false, so the subsystem has to be released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);   // effects never take the music's channel
    Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
    applyEffectVolume();
}

SdlSound::~SdlSound() {
    if (!open_) return;
    // The mixer may still be reading a chunk's memory, so every channel stops before the chunks
    // are freed.
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::setClip(SoundKind kind, int index, const Pcm& pcm) {
    if (!open_) return;
    auto key = std::make_pair(kind, index);
    if (auto it = clips_.find(key); it != clips_.end()) {
        // A playing chunk must not be freed under the mixer.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        clips_.erase(it);
    }
    // Since the old clip is already gone, empty samples amount to removing it.
    if (pcm.samples.empty()) return;

    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with another rate, format or channel count than requested, so the
    // conversion targets what it reports.
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kPcmRate, format, Uint8(channels), rate) < 0) {
        std::cerr << "quellbarrow: cannot convert a sound: " << SDL_GetError() << "\n";
        return;
    }
    Clip clip;
    size_t bytes = pcm.samples.size() * sizeof(int16_t);
    cvt.len = int(bytes);
    // Conversion happens in place, so the buffer needs room for its largest stage: 2000 bytes of
    // mono made stereo, otherwise unchanged, need 4000.
    clip.data.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(clip.data.data(), pcm.samples.data(), bytes);
    cvt.buf = clip.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        std::cerr << "quellbarrow: cannot convert a sound: " << SDL_GetError() << "\n";
        return;
    }
    clip.data.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk borrows this buffer, so no resize may follow; moving the Clip into the map keeps
    // the buffer's address.
    clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), Uint32(clip.data.size()));
    if (!clip.chunk) return;
    clips_.emplace(key, std::move(clip));
}

Mix_Chunk* SdlSound::find(SoundKind kind, int index) const {
    auto it = clips_.find({kind, index});
    return it == clips_.end() ? nullptr : it->second.chunk;
}

void SdlSound::doPlayEffect(SoundKind kind, int index) {
    // -1 takes a free unreserved channel; when all are busy the effect is dropped.
    if (Mix_Chunk* c = open_ ? find(kind, index) : nullptr) Mix_PlayChannel(-1, c, 0);
}

// Starting a track plays it, whether or not the previous one was paused.
void SdlSound::doPlayMusic(int index) {
    music_ = index;
    paused_ = false;
    if (!open_) return;
    if (Mix_Chunk* c = find(SoundKind::Music, index))
        Mix_PlayChannel(kMusicChannel, c, -1);
    else
        Mix_HaltChannel(kMusicChannel);
}

void SdlSound::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_Volume(kMusicChannel, mixVolume(musicVolume_));
}

void SdlSound::setEffectVolume(float v) {
    effectVolume_ = std::clamp(v, 0.0f, 1.0f);
    applyEffectVolume();
}

void SdlSound::applyEffectVolume() {
    if (!open_) return;
    // Looping rather than passing -1 to Mix_Volume, which would change the music's channel too.
    for (int ch = 0; ch < kChannels; ++ch)
        if (ch != kMusicChannel) Mix_Volume(ch, mixVolume(effectVolume_));
}

void SdlSound::pauseMusic(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(kMusicChannel);
    else
        Mix_Resume(kMusicChannel);
}

}  // namespace qb
