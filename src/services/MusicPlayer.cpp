/*
 * Changes tracks and volumes with at most one music fade held in fade_. The static track calls
 * look up the live instance and start a sequence or a fade on it, while the slider calls also
 * write the session settings that later fades aim for.
 */
#include "services/MusicPlayer.h"

#include <utility>

#include "platform/World.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {



void MusicPlayer::awake() { becomeInstance(*this, true); }

void MusicPlayer::stopFade() {
    // Tweens::stop with an empty handle would match a free slot.
    if (fade_) world().tweens().stop(std::exchange(fade_, {}));
}

void MusicPlayer::fadeMusic(float to) {
    stopFade();
    fade_ = world().tweens().musicVolume(to, kFadeSeconds);
}

// Another track first fades out for 0.5 s; asking for the current one skips that wait and plays it
// again at once. Both cases then rise from silence.
Sequence MusicPlayer::FadeIn(int num) {
    SoundSystem& sound = world().sound();
    if (sound.currentMusic() != num) {
        fadeMusic(0);
        co_await wait(kFadeSeconds);
    }
    // A fade still running would overwrite the zero set next.
    stopFade();
    sound.setMusicVolume(0);
    sound.playMusic(num);
    // Read after the wait, so a slider moved during the fade-out still counts.
    fadeMusic(game().settings.musicVolume);
}

void MusicPlayer::SetBGM(int num) {
    if (MusicPlayer* a = World::current().instance<MusicPlayer>()) a->startSequence("FadeIn", a->FadeIn(num));
}

void MusicPlayer::endBGM() {
    if (MusicPlayer* a = World::current().instance<MusicPlayer>()) {
        a->fadeMusic(0);
        a->world().sound().noteMusicFadeOut();
    }
}

void MusicPlayer::StopBGM() {
    if (MusicPlayer* a = World::current().instance<MusicPlayer>()) {
        // Stopped first, or the fade could move the volume away from the 0 set below.
        a->stopFade();
        a->world().sound().pauseMusic(true);
        a->world().sound().setMusicVolume(0);
    }
}

void MusicPlayer::RestartBGM() {
    if (MusicPlayer* a = World::current().instance<MusicPlayer>()) {
        a->world().sound().pauseMusic(false);
        // StopBGM left the volume at 0, so it has to climb back to the setting.
        a->fadeMusic(a->game().settings.musicVolume);
    }
}

void MusicPlayer::SoundVolumeSet() {
    World& w = World::current();
    const Settings& settings = session(w).settings;
    w.sound().setMusicVolume(settings.musicVolume);
    w.sound().setEffectVolume(settings.effectVolume);
}

void MusicPlayer::SetAudioVolume(float value) {
    session(World::current()).settings.musicVolume = value;
    // A fade still running (frozen while paused) would override the slider.
    if (MusicPlayer* a = World::current().instance<MusicPlayer>()) a->stopFade();
    World::current().sound().setMusicVolume(value);
    SaveLoad::SaveKey("AudioVolume");
}

void MusicPlayer::SetSEVolume(float value) {
    session(World::current()).settings.effectVolume = value;
    World::current().sound().setEffectVolume(value);
    SaveLoad::SaveKey("SEVolume");
}

}  // namespace qb
