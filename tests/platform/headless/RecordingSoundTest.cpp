/*
 * Checks that RecordingSound keeps the state a caller sets, such as the current track, pause,
 * volumes and known clips, so that other code can ask for it.
 */
#include "platform/headless/RecordingSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb {
namespace {

TEST(RecordingSound, KeepsWhatAListenerWouldHear) {
    RecordingSound s;
    s.setTrack(3, MidiTrack{{1, 2, 3}});
    s.setClip(SoundKind::UI, 1, Pcm{{1}});
    s.playMusic(3);
    s.pauseMusic(true);
    // Volumes are held to the range 0 to 1, so 1.5 becomes 1 and -0.25 becomes 0.
    s.setMusicVolume(1.5f);
    s.setEffectVolume(-0.25f);
    EXPECT_EQ(s.currentMusic(), 3);
    EXPECT_TRUE(s.musicPaused());
    EXPECT_EQ(s.musicVolume(), 1.0f);
    EXPECT_EQ(s.effectVolume(), 0.0f);
    s.playMusic(7);   // a new track plays even after a pause
    // Track 7 was never given, yet it becomes the current one; hasClip is what tells them apart.
    EXPECT_EQ(s.currentMusic(), 7);
    EXPECT_FALSE(s.musicPaused());
    EXPECT_TRUE(s.hasClip(SoundKind::Music, 3));
    EXPECT_FALSE(s.hasClip(SoundKind::Music, 7));
    // Clip 1 was given for UI; each kind has its own numbering.
    EXPECT_FALSE(s.hasClip(SoundKind::Battle, 1));
    // Setting an empty track takes the earlier one away.
    s.setTrack(3, MidiTrack{});
    EXPECT_FALSE(s.hasClip(SoundKind::Music, 3));
}

}  // namespace
}  // namespace qb
