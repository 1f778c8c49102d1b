/*
 * Checks the game's audio content from the source texts to what a player hears. The synthesized
 * effects are measured sample by sample against a table of the calls the game makes, and the same
 * table checks what gets registered. Note texts are read into keys, ticks and steps, and the songs
 * built from such texts are written as MIDI in memory and played through FluidSynth to time their
 * loops. That last test needs a sound font on the machine and fails without one.
 */
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/audio/Audio.h"
#include "content/audio/Effects.h"
#include "content/audio/MidiWriter.h"
#include "content/audio/NoteText.h"
#include "content/audio/Tracks.h"
#include "platform/SoundFont.h"
#include "platform/headless/RecordingSound.h"

namespace qb::content::audio {
namespace {

// Every index the game's sound calls name, with the channel group it must mix in.
struct Called { SoundKind kind; int index; EffectGroup group; };
// The table works in both directions: each entry must have a clip, and the number of clips must
// equal the number of entries. A new effect therefore needs its entry here along with its group.
constexpr Called kCalled[] = {
    {SoundKind::UI, 0, EffectGroup::Event},     {SoundKind::UI, 2, EffectGroup::Event},
    {SoundKind::UI, 3, EffectGroup::Event},     {SoundKind::UI, 4, EffectGroup::Event},
    {SoundKind::UI, 5, EffectGroup::Event},     {SoundKind::UI, 6, EffectGroup::Event},
    {SoundKind::UI, 7, EffectGroup::Event},     {SoundKind::Battle, 0, EffectGroup::Alarm},
    {SoundKind::Battle, 1, EffectGroup::Rapid}, {SoundKind::Battle, 2, EffectGroup::Rapid},
    {SoundKind::Battle, 5, EffectGroup::Rapid}, {SoundKind::Battle, 6, EffectGroup::Event},
    {SoundKind::Battle, 7, EffectGroup::Alarm}, {SoundKind::Battle, 8, EffectGroup::Alarm},
    {SoundKind::Battle, 9, EffectGroup::Event},
};

TEST(Effects, EveryCalledIndexIsAudibleAndNeverClips) {
    std::vector<EffectClip> clips = synthesizeEffects();
    for (const Called& c : kCalled) {
        SCOPED_TRACE((c.kind == SoundKind::UI ? "uise " : "battlese ") + std::to_string(c.index));
        auto it = std::find_if(clips.begin(), clips.end(),
                               [&](const EffectClip& e) { return e.kind == c.kind && e.index == c.index; });
        ASSERT_NE(it, clips.end());
        const std::vector<int16_t>& s = it->pcm.samples;
        EXPECT_EQ(it->pcm.group, c.group);
        EXPECT_GT(s.size(), size_t(kPcmRate / 50));   // at least 20 ms
        EXPECT_LT(s.size(), size_t(kPcmRate * 2));    // an effect, not a tune
        double power = 0;
        int peak = 0;
        for (int16_t x : s) {
            power += double(x) * x;
            // Taken as int, so that -32768 has a magnitude of 32768.
            peak = std::max(peak, std::abs(int(x)));
        }
        // Level relative to full scale. The floor of -30 dB is an RMS of about 1036 out of 32768.
        double rmsDb = 10 * std::log10(power / double(s.size()) / (32768.0 * 32768.0));
        EXPECT_GT(rmsDb, -30) << "too quiet to hear over the music";
        // Integer arithmetic puts the limit at 22936.
        EXPECT_LT(peak, 32767 * 7 / 10) << "leaves headroom for overlapping effects";
        EXPECT_LT(std::abs(s.back()), 200) << "ends without a click";
    }
    // The 15 entries are distinct and each was found above, so an equal count leaves no room for
    // an extra or doubled clip.
    EXPECT_EQ(clips.size(), std::size(kCalled)) << "an effect no event plays";
}

TEST(Audio, RegistersEveryCalledClipAndAllEightTracks) {
    RecordingSound sound;
    registerAudio(sound);
    for (const Called& c : kCalled) EXPECT_TRUE(sound.hasClip(c.kind, c.index)) << c.index;
    for (int track = 0; track < 8; ++track) EXPECT_TRUE(sound.hasClip(SoundKind::Music, track)) << track;
    // Track indices run from 0 to 7, so a ninth track must be added to the loop above as well.
    EXPECT_FALSE(sound.hasClip(SoundKind::Music, 8));
}

TEST(NoteText, ReadsMelodiesAndDrumsInSteps) {
    // Ticks are note starts at 120 a step. In the first case c4 takes two steps, e4 takes over
    // that length and starts at 240, and g4 starts at 480 and lasts four, eight steps in all. In
    // the second the chord has no length to take over and lasts four steps; the rest adds two, so
    // bb3 starts at step 6, tick 720. In the drum line a dot passes one step and a space none.
    struct Case { const char* text; bool drums; std::vector<int> keys; std::vector<int> ticks; int steps; };
    const Case cases[] = {
        {"c4:2 e4 | g4:4", false, {60, 64, 67}, {0, 240, 480}, 8},
        {"a3+c#4 r:2 bb3:1", false, {57, 61, 58}, {0, 0, 720}, 7},   // a chord, a rest, a flat
        {"49:16", false, {49}, {0}, 16},
        {"k.S. h", true, {36, 38, 42}, {0, 240, 480}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NoteLine line = c.drums ? readDrums(c.text, 80) : readMelody(c.text, 80);
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.steps, c.steps);
        ASSERT_EQ(line.notes.size(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(line.notes[i].key, c.keys[i]);
            EXPECT_EQ(line.notes[i].tick, c.ticks[i]);
        }
    }
    EXPECT_EQ(readDrums("kS", 80).notes[1].velocity, 104) << "a capital is accented";
    // In turn: a letter that is no note, a length of zero, a length that is no number, a key above
    // MIDI's 127 (c4 is 60, so c10 would be 132), and a chord without its second note.
    for (const char* bad : {"h4", "c4:0", "c4:x", "c10", "c4+"}) EXPECT_NE(readMelody(bad, 80).error, "") << bad;
    EXPECT_NE(readDrums("k?", 80).error, "");
}

// Stages and bosses each have their own tempo and their own band.
TEST(Tracks, EachStageAndBossHasItsOwnCharacter) {
    std::span<const SongText> tracks = musicTracks();
    ASSERT_EQ(tracks.size(), 8u);
    std::set<double> tempos;
    std::set<std::set<int>> bands;
    for (size_t i = 0; i < 6; ++i) {
        tempos.insert(tracks[i].bpm);
        std::set<int> band;
        // Drums count as -1, which no program number can equal. As a set, a band ignores the order
        // of its parts and repeated instruments, so two tracks differ here only if their
        // instruments do.
        for (const PartText& p : tracks[i].parts) band.insert(p.drums ? -1 : p.program);
        bands.insert(band);
    }
    EXPECT_EQ(tempos.size(), 6u);
    EXPECT_EQ(bands.size(), 6u);
}

// FluidSynth, the player behind SDL_mixer's MIDI, reads each track at its full length and, looping,
// starts it again the moment it ends.
TEST(Tracks, EveryTrackParsesAndLoopsWithoutAGap) {
    std::string why;
    auto font = findSoundFont(why);
    ASSERT_TRUE(font) << why;
    // The player keeps time in samples, so a low rate times it as well and renders much faster.
    constexpr int kRate = 11025;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    ASSERT_NE(fluid_synth_sfload(synth, font->c_str(), 1), FLUID_FAILED);
    // One block of 64 stereo frames, left and right interleaved. The sound is overwritten each
    // time, since rendering serves only to move the player's clock on.
    std::vector<float> block(2 * 64);
    auto render = [&](double seconds) {
        // Time is rounded to whole blocks of about 5.8 ms: 0.01 s is 1.72 blocks and renders two.
        for (long n = std::lround(seconds * kRate / 64); n > 0; --n)
            fluid_synth_write_float(synth, 64, block.data(), 0, 2, block.data(), 1, 2);
    };
    std::span<const SongText> tracks = musicTracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(std::string(tracks[i].name));
        BuiltSong built = buildSong(tracks[i]);
        ASSERT_EQ(built.error, "");
        // A bar is 16 steps, and the song must fill its stated bars exactly or the loop point
        // would drift off the beat.
        ASSERT_EQ(built.song.lengthTicks, tracks[i].bars * 16 * kTicksPerStep);
        std::vector<uint8_t> midi = writeMidi(built.song);
        fluid_player_t* player = new_fluid_player(synth);
        ASSERT_EQ(fluid_player_add_mem(player, midi.data(), midi.size()), FLUID_OK);
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        // The player reads the file only once the synth renders, so the length and tempo below are
        // not known before this.
        render(0.01);
        EXPECT_EQ(fluid_player_get_total_ticks(player), built.song.lengthTicks);
        // MIDI keeps tempo as microseconds a quarter: 120 bpm is 500000.
        EXPECT_EQ(fluid_player_get_midi_tempo(player), std::lround(60e6 / tracks[i].bpm));

        const double ticksPerSecond = tracks[i].bpm / 60 * MidiSong::kTicksPerQuarter;
        const double loopSeconds = built.song.lengthTicks / ticksPerSecond;
        // Takes off the 0.01 s already rendered, then goes half a second past the loop point. At
        // 120 bpm that is 960 ticks a second, so the tick should be 480, within 19.2; a pause
        // before the restart would leave it lower.
        render(loopSeconds - 0.01 + 0.5);
        EXPECT_EQ(fluid_player_get_status(player), FLUID_PLAYER_PLAYING);
        // Half a second into the second time round, give or take 20 ms.
        EXPECT_NEAR(fluid_player_get_current_tick(player), 0.5 * ticksPerSecond, 0.02 * ticksPerSecond);
        fluid_player_stop(player);
        delete_fluid_player(player);
        // Silences notes still sounding and resets the channels, so the next track does not
        // inherit this one's programs and volumes.
        fluid_synth_system_reset(synth);
    }
    // The synth uses the settings, so it goes first.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

}  // namespace
}  // namespace qb::content::audio
