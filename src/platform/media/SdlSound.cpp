#include "platform/media/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "platform/SoundFont.h"

namespace qb {
namespace {

int mixVolume(float v) { return int(std::lround(v * MIX_MAX_VOLUME)); }

// Without a sound card alsa-lib writes a page of its own errors before SDL gives up on it; the
// game says once itself that it runs silent. SDL loads the same libasound, so this handler is
// the one its ALSA driver reports through.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlSound::SdlSound() {
    snd_lib_error_set_handler(quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "quellbarrow: no audio (" << SDL_GetError() << "), running without sound\n";
        return;
    }
    // The sound font must be set before the mixer opens its MIDI player.
    std::string why;
    if (auto font = findSoundFont(why)) {
        soundFont_ = Mix_SetSoundFonts(font->c_str()) == 1 && (Mix_Init(MIX_INIT_MID) & MIX_INIT_MID);
        if (!soundFont_) why = std::string("SDL_mixer cannot play MIDI (") + Mix_GetError() + ")";
    }
    if (Mix_OpenAudio(kPcmRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::cerr << "quellbarrow: no audio device (" << Mix_GetError() << "), running without sound\n";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        soundFont_ = false;
        return;
    }
    open_ = true;
    if (!soundFont_) std::cerr << noMusicMessage(why) << "\n";
    Mix_AllocateChannels(kEffectChannels);
    for (EffectGroup g : {EffectGroup::Rapid, EffectGroup::Event, EffectGroup::Alarm}) {
        int first = groupFirstChannel(g);
        Mix_GroupChannels(first, first + kEffectGroupChannels[size_t(g)] - 1, int(g));
    }
    Mix_VolumeMusic(mixVolume(musicVolume()));
    Mix_Volume(-1, mixVolume(effectVolume()));
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [index, track] : tracks_)
        if (track.music) Mix_FreeMusic(track.music);
    for (auto& [key, clip] : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::setClip(SoundKind kind, int index, const Pcm& pcm) {
    if (!open_) return;
    auto key = std::make_pair(kind, index);
    if (auto it = clips_.find(key); it != clips_.end()) {
        // A playing chunk must not be freed under the mixer.
        for (int ch = 0; ch < kEffectChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        clips_.erase(it);
    }
    if (pcm.samples.empty()) return;

    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kPcmRate, format, Uint8(channels), rate) < 0) {
        std::cerr << "quellbarrow: cannot convert a sound: " << SDL_GetError() << "\n";
        return;
    }
    Clip clip;
    clip.group = pcm.group;
    size_t bytes = pcm.samples.size() * sizeof(int16_t);
    cvt.len = int(bytes);
    clip.data.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(clip.data.data(), pcm.samples.data(), bytes);
    cvt.buf = clip.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        std::cerr << "quellbarrow: cannot convert a sound: " << SDL_GetError() << "\n";
        return;
    }
    clip.data.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    clip.chunk = Mix_QuickLoad_RAW(clip.data.data(), Uint32(clip.data.size()));
    if (!clip.chunk) return;
    clips_.emplace(key, std::move(clip));
}

void SdlSound::removeTrack(int index) {
    auto it = tracks_.find(index);
    if (it == tracks_.end()) return;
    if (currentMusic() == index) Mix_HaltMusic();   // freeing the playing music would halt it anyway
    if (it->second.music) Mix_FreeMusic(it->second.music);
    tracks_.erase(it);
}

// Kept as bytes until first played: each loaded track loads the whole sound font, which would
// hold up the first frame by a good part of a second for tracks not yet heard.
void SdlSound::setTrack(int index, const MidiTrack& track) {
    if (!hasMusic()) return;
    removeTrack(index);
    if (!track.bytes.empty()) tracks_[index].bytes = track.bytes;
}

Mix_Music* SdlSound::loaded(int index) {
    auto it = tracks_.find(index);
    if (it == tracks_.end()) return nullptr;
    Track& t = it->second;
    if (t.music) return t.music;
    SDL_RWops* rw = SDL_RWFromConstMem(t.bytes.data(), int(t.bytes.size()));
    Mix_Music* music = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (!music) {
        std::cerr << "quellbarrow: cannot load music track " << index << " (" << Mix_GetError() << ")\n";
        tracks_.erase(it);   // said once; the track stays silent
        return nullptr;
    }
    return t.music = music;
}

const SdlSound::Clip* SdlSound::find(SoundKind kind, int index) const {
    auto it = clips_.find({kind, index});
    return it == clips_.end() ? nullptr : &it->second;
}

void SdlSound::doPlayEffect(SoundKind kind, int index) {
    const Clip* c = open_ ? find(kind, index) : nullptr;
    if (!c) return;
    int channel = Mix_GroupAvailable(int(c->group));
    if (channel < 0) channel = Mix_GroupOldest(int(c->group));
    if (channel >= 0) Mix_PlayChannel(channel, c->chunk, 0);
}

// Starting a track plays it, whether or not the previous one was paused.
void SdlSound::doPlayMusic(int index) {
    if (!open_) return;
    Mix_Music* music = loaded(index);
    if (!music) {
        Mix_HaltMusic();
        return;
    }
    Mix_PlayMusic(music, -1);   // at the volume last set
}

void SdlSound::applyMusicVolume(float v) {
    if (open_) Mix_VolumeMusic(mixVolume(v));
}

void SdlSound::applyEffectVolume(float v) {
    if (open_) Mix_Volume(-1, mixVolume(v));
}

void SdlSound::doPauseMusic(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

}  // namespace qb
