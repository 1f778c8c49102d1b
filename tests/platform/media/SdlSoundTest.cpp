#include "platform/media/SdlSound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/SoundFont.h"

namespace qb {
namespace {

Pcm tone(int samples, EffectGroup group = EffectGroup::Event) {
    Pcm p;
    p.group = group;
    for (int i = 0; i < samples; ++i) p.samples.push_back(int16_t((i % 100) * 300 - 15000));
    return p;
}

// A standard MIDI file of one long note, enough for the mixer's MIDI player.
MidiTrack longNote() {
    return {{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,                     // format 0, 96 ticks
             'M', 'T', 'r', 'k', 0, 0, 0, 14,
             0x00, 0x90, 60, 100,                                                     // note on
             0x83, 0xE0, 0x00, 0x80, 60, 0,                                           // 61440 ticks (minutes) later, off
             0x00, 0xFF, 0x2F, 0x00}};
}

struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : name(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(name); }
    const char* name;
};

// With a device (SDL's dummy one) clips and music really play; without one the game runs on
// silently, and either way the track, its pause and the volumes read back as set.
TEST(SdlSound, PlaysOnADeviceAndKeepsStateWithout) {
    std::string why;
    ASSERT_TRUE(findSoundFont(why)) << why;
    struct Case { const char* driver; bool audible; };
    for (Case c : {Case{"dummy", true}, Case{"no-such-driver", false}}) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        SdlSound s;
        EXPECT_EQ(s.audible(), c.audible);
        EXPECT_EQ(s.hasMusic(), c.audible);
        s.setTrack(2, longNote());
        // Clips long enough that none ends while the test looks, however loaded the machine.
        s.setClip(SoundKind::Battle, 5, tone(44100 * 20));
        s.playMusic(2);
        s.playEffect(SoundKind::Battle, 5);
        s.playEffect(SoundKind::Battle, 5);
        s.playEffect(SoundKind::UI, 9);   // no such clip: nothing plays
        if (c.audible) {
            EXPECT_EQ(Mix_PlayingMusic(), 1);
            EXPECT_EQ(Mix_Playing(-1), 2);   // both effects overlap
        }
        s.pauseMusic(true);
        if (c.audible) {
            EXPECT_EQ(Mix_PausedMusic(), 1);
        }
        s.setMusicVolume(0.5f);
        s.setEffectVolume(2);
        if (c.audible) {
            EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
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
            EXPECT_EQ(Mix_PlayingMusic(), 0);   // track 4 has no music
        }
    }
}

// A full group of rapid sounds cuts its own oldest; an alarm keeps its channel throughout.
TEST(SdlSound, RapidFireNeverCutsAnAlarm) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSound s;
    ASSERT_TRUE(s.audible());
    s.setClip(SoundKind::Battle, 0, tone(44100 * 20, EffectGroup::Alarm));
    s.setClip(SoundKind::Battle, 5, tone(44100 * 20, EffectGroup::Rapid));
    s.playEffect(SoundKind::Battle, 0);
    for (int i = 0; i < 3 * kEffectChannels; ++i) s.playEffect(SoundKind::Battle, 5);
    const int alarm = groupFirstChannel(EffectGroup::Alarm);
    EXPECT_EQ(Mix_Playing(alarm), 1);
    EXPECT_EQ(Mix_GroupCount(int(EffectGroup::Rapid)), kEffectGroupChannels[0]);
    EXPECT_EQ(Mix_Playing(-1), kEffectGroupChannels[0] + 1);
}

// Without a sound font the game says so once, however many tracks it is given, and plays on.
TEST(SdlSound, MissingSoundFontIsReportedOnceAndEffectsStillPlay) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ScopedEnv fonts("SDL_SOUNDFONTS", "/no/such/font.sf2");
    ::testing::internal::CaptureStderr();
    {
        SdlSound s;
        for (int i = 0; i < 8; ++i) s.setTrack(i, longNote());
        s.setClip(SoundKind::UI, 3, tone(44100 * 20));
        s.playMusic(2);
        s.playMusic(5);
        s.playEffect(SoundKind::UI, 3);
        EXPECT_TRUE(s.audible());
        EXPECT_FALSE(s.hasMusic());
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_EQ(s.currentMusic(), 5);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    const std::string said = "/no/such/font.sf2";
    size_t first = err.find(said);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(said, first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("without music"), std::string::npos) << err;
}

// Tracks load when first played; a track given again replaces the loaded one, playing or not,
// and an empty one leaves its number without music.
TEST(SdlSound, TracksLoadWhenFirstPlayedAndCanBeReplaced) {
    std::string why;
    ASSERT_TRUE(findSoundFont(why)) << why;
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSound s;
    ASSERT_TRUE(s.hasMusic());
    s.setTrack(1, longNote());
    s.setTrack(2, longNote());
    s.playMusic(2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    s.setTrack(2, longNote());   // the playing one
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    s.playMusic(2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    s.playMusic(1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    s.setTrack(1, MidiTrack{});
    s.playMusic(1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(s.currentMusic(), 1);
}

}  // namespace
}  // namespace qb
