/*
 * Mixes sound effects into a WAV file and checks its header and samples byte by byte. Clips of
 * constant level make each mixed sample a plain sum that can be worked out by hand. The file is
 * read while the Mixdown is still alive, so its sizes must be right after each render and not just
 * once it is closed.
 */
#include "platform/headless/Mixdown.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qb {
namespace {

namespace fs = std::filesystem;

Pcm level(int16_t value, EffectGroup group) { return {std::vector<int16_t>(kPcmRate, value), group}; }

uint32_t le32(const std::vector<char>& b, size_t at) {
    // Goes through uint8_t first, because a plain char may be negative and would then fill the
    // upper bits with ones.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// Effects mix at the effect volume on their groups' channels: a flood of rapid sounds fills its
// own sixteen channels and leaves the alarm playing; the file is a complete WAV at every block.
TEST(Mixdown, MixesEffectsOnTheirGroupsIntoACompleteWav) {
    fs::path wav = fs::temp_directory_path() / ("qb-mixdown-" + std::to_string(getpid()) + ".wav");
    // Must be set before create, which finds out there whether it can play music.
    setenv("SDL_SOUNDFONTS", "/no/such/font.sf2", 1);   // effects only: no music to predict
    std::string error;
    ::testing::internal::CaptureStderr();
    auto mix = Mixdown::create(wav.string(), error);
    std::string said = ::testing::internal::GetCapturedStderr();
    // Undone before the assertion, so that a failure here does not leave the setting to later
    // tests.
    unsetenv("SDL_SOUNDFONTS");
    ASSERT_TRUE(mix) << error;
    EXPECT_FALSE(mix->hasMusic());
    EXPECT_NE(said.find("without music"), std::string::npos) << said;

    mix->setClip(SoundKind::Battle, 0, level(1000, EffectGroup::Alarm));
    mix->setClip(SoundKind::Battle, 5, level(100, EffectGroup::Rapid));
    mix->playEffect(SoundKind::Battle, 0);
    for (int i = 0; i < 40; ++i) mix->playEffect(SoundKind::Battle, 5);
    mix->playEffect(SoundKind::UI, 3);   // no such clip
    // The last argument is the effect volume: the same sounds go on through both blocks, at half
    // and then at full volume.
    mix->render(441, 1.0f, 0.5f);
    mix->render(441, 1.0f, 1.0f);

    std::ifstream in(wav, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    // 44 bytes of header, then two 16-bit channels for each of the 441 + 441 frames.
    ASSERT_EQ(b.size(), 44u + 882 * 4);
    EXPECT_EQ(std::string(b.data(), 4), "RIFF");
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(b, 24), uint32_t(kPcmRate));
    EXPECT_EQ(le32(b, 40), 882u * 4);
    auto sample = [&](size_t frame, int channel) {
        size_t at = 44 + frame * 4 + size_t(channel) * 2;
        return int16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
    };
    const int rapidChannels = kEffectGroupChannels[size_t(EffectGroup::Rapid)];
    // The alarm gives 1000 * 0.5 = 500 and each rapid channel 50; with sixteen channels that makes
    // 1300. All 40 rapid sounds at once would give 2500.
    EXPECT_EQ(sample(0, 0), 500 + rapidChannels * 50);
    EXPECT_EQ(sample(440, 1), 500 + rapidChannels * 50);
    // The new volume holds from the first frame of the second block, while frame 440 is still at
    // the old one: 1000 + 16 * 100 = 2600.
    EXPECT_EQ(sample(441, 0), 1000 + rapidChannels * 100);
    fs::remove(wav);
}

TEST(Mixdown, AnUnwritableFileIsAnError) {
    std::string error;
    EXPECT_FALSE(Mixdown::create("/no/such/folder/run.wav", error));
    // The message has to name the path, so that the user can see which file failed.
    EXPECT_NE(error.find("/no/such/folder/run.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace qb
