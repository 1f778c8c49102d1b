/*
 * Controls the music and effect volumes and fades the music when tracks change. The static calls
 * find the current world's instance, and those that need it do nothing without one. At most one
 * fade is tracked in fade_, and a direct change of the music volume stops it first where the two
 * could clash.
 */
#include "services/AudioManager.h"

#include <utility>

#include "platform/World.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {



void AudioManager::awake() { becomeInstance(*this, true); }

void AudioManager::stopFade() {
    // Tweens::stop with an empty handle would match a free slot.
    if (fade_) world().tweens().stop(std::exchange(fade_, {}));
}

void AudioManager::fadeMusic(float to) {
    stopFade();
    fade_ = world().tweens().musicVolume(to, kFadeSeconds);
}

Sequence AudioManager::FadeIn(int num) {
    SoundSystem& sound = world().sound();
    // Another track is faded out first, and the sequence waits just as long as that fade lasts. If
    // the number is already current, this is skipped.
    if (sound.currentMusic() != num) {
        fadeMusic(0);
        co_await wait(kFadeSeconds);
    }
    // Stopped before the volume is set to 0, or a fade still running could raise it again.
    stopFade();
    sound.setMusicVolume(0);
    sound.playMusic(num);
    fadeMusic(game().settings.musicVolume);
}

void AudioManager::SetBGM(int num) {
    if (AudioManager* a = World::current().instance<AudioManager>()) a->startSequence("FadeIn", a->FadeIn(num));
}

void AudioManager::endBGM() {
    if (AudioManager* a = World::current().instance<AudioManager>()) {
        a->fadeMusic(0);
        a->world().sound().noteMusicFadeOut();
    }
}

void AudioManager::StopBGM() {
    if (AudioManager* a = World::current().instance<AudioManager>()) {
        a->stopFade();
        a->world().sound().pauseMusic(true);
        a->world().sound().setMusicVolume(0);
    }
}

void AudioManager::RestartBGM() {
    if (AudioManager* a = World::current().instance<AudioManager>()) {
        // Playback resumes first, so that the fade back to the saved volume can be heard.
        a->world().sound().pauseMusic(false);
        a->fadeMusic(session(World::current()).settings.musicVolume);
    }
}

void AudioManager::SoundVolumeSet() {
    SoundSystem& sound = World::current().sound();
    sound.setMusicVolume(session(World::current()).settings.musicVolume);
    sound.setEffectVolume(session(World::current()).settings.effectVolume);
}

void AudioManager::SetAudioVolume(float value) {
    session(World::current()).settings.musicVolume = value;
    // A fade still running (frozen while paused) would override the slider.
    if (AudioManager* a = World::current().instance<AudioManager>()) a->stopFade();
    World::current().sound().setMusicVolume(value);
    // Saved after the setting has its new value.
    SaveLoad::SaveKey("AudioVolume");
}

void AudioManager::SetSEVolume(float value) {
    session(World::current()).settings.effectVolume = value;
    World::current().sound().setEffectVolume(value);
    SaveLoad::SaveKey("SEVolume");
}

}  // namespace qb
