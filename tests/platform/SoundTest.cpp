#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb {
namespace {

// A backend that only notes the tracks it starts and the volumes it is told to apply.
class NotedSound final : public SoundSystem {
public:
    std::vector<float> music, effects;
    std::vector<int> tracksStarted;
    void setClip(SoundKind, int, const Pcm&) override {}
    void setTrack(int, const MidiTrack&) override {}

protected:
    void doPlayEffect(SoundKind, int) override {}
    void doPlayMusic(int index) override { tracksStarted.push_back(index); }
    void applyMusicVolume(float v) override { music.push_back(v); }
    void applyEffectVolume(float v) override { effects.push_back(v); }
};

// Every source keeps its volumes within 0..1 and tells its backend the value it keeps, so the
// device, the recording and the silent source never disagree on what is heard.
TEST(SoundSystem, KeepsVolumesWithinRangeAndTellsTheBackendWhatItKeeps) {
    struct Case {
        float given, kept;
    };
    for (Case c : {Case{1.5f, 1.0f}, Case{-0.25f, 0.0f}, Case{0.4f, 0.4f}}) {
        NotedSound s;
        s.setMusicVolume(c.given);
        s.setEffectVolume(c.given);
        EXPECT_EQ(s.musicVolume(), c.kept) << c.given;
        EXPECT_EQ(s.effectVolume(), c.kept) << c.given;
        EXPECT_EQ(s.music, std::vector<float>{c.kept}) << c.given;
        EXPECT_EQ(s.effects, std::vector<float>{c.kept}) << c.given;
        SilentSound silent;
        silent.setMusicVolume(c.given);
        EXPECT_EQ(silent.musicVolume(), c.kept) << c.given;
    }
}

TEST(SoundSystem, TheCurrentTrackIsTheLastOneStarted) {
    NotedSound s;
    EXPECT_EQ(s.currentMusic(), -1);
    s.playMusic(4);
    s.playMusic(2);
    EXPECT_EQ(s.currentMusic(), 2);
    EXPECT_EQ(s.tracksStarted, (std::vector<int>{4, 2}));
    int calls = 0;
    s.drainCalls([&](const SoundCall& call) { calls += call.kind == SoundKind::Music; });
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace qb
