#include "platform/sdl/SdlSound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qb {
namespace {

Pcm tone(int samples) {
    Pcm p;
    for (int i = 0; i < samples; ++i) p.samples.push_back(int16_t((i % 100) * 300 - 15000));
    return p;
}

// With a device (SDL's dummy one) clips really play; without one the game runs on silently,
// and either way the track, its pause and the volumes read back as set.
TEST(SdlSound, PlaysOnADeviceAndKeepsStateWithout) {
    struct Case { const char* driver; bool audible; };
    for (Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        SdlSound s;
        EXPECT_EQ(s.audible(), c.audible);
        // Clips long enough that none ends while the test looks, however loaded the machine.
        s.setClip(SoundKind::Music, 2, tone(44100 * 20));
        s.setClip(SoundKind::Battle, 5, tone(44100 * 20));
        s.playMusic(2);
        s.playEffect(SoundKind::Battle, 5);
        s.playEffect(SoundKind::Battle, 5);
        s.playEffect(SoundKind::UI, 9);   // no such clip: nothing plays
        if (c.audible) {
            EXPECT_EQ(Mix_Playing(0), 1);    // the music's own channel
            EXPECT_EQ(Mix_Playing(-1), 3);   // music and both effects overlap
        }
        s.pauseMusic(true);
        if (c.audible) {
            EXPECT_EQ(Mix_Paused(0), 1);
        }
        s.setMusicVolume(0.5f);
        s.setEffectVolume(2);
        if (c.audible) {
            EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
            EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
        }
        EXPECT_EQ(s.currentMusic(), 2);
        EXPECT_TRUE(s.musicPaused());
        EXPECT_EQ(s.musicVolume(), 0.5f);
        EXPECT_EQ(s.effectVolume(), 1.0f);
        s.playMusic(4);
        EXPECT_EQ(s.currentMusic(), 4);
        EXPECT_FALSE(s.musicPaused());
        if (c.audible) {
            EXPECT_EQ(Mix_Playing(0), 0);   // track 4 has no clip
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace qb
