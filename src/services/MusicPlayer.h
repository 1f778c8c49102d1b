#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace qb {

// The looping music source with its cross-fades, and both volumes. Game code calls the static
// operations; they act on the live manager (the title scene creates it) and do nothing without one.
class MusicPlayer : public GameComponent {
public:
    QB_COMPONENT_AS(MusicPlayer, AudioManager)


    static constexpr double kFadeSeconds = 0.5;

    void awake() override;

    static void SetBGM(int num);       // music index: 0-3 stages, 4-5 bosses, 6 result, 7 home
    static void endBGM();              // fades out; the track keeps playing silently
    static void StopBGM();
    static void RestartBGM();
    static void SoundVolumeSet();      // both sources take the shared volumes
    // A slider moved: the volume changes at once and is saved.
    static void SetAudioVolume(float value);
    static void SetSEVolume(float value);

private:
    Sequence FadeIn(int num);
    void fadeMusic(float to);
    void stopFade();

    TweenHandle fade_;   // one music fade at a time: a new one replaces it
};

}  // namespace qb
