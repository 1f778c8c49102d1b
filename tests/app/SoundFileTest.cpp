// The driver's --wav: what a short battle sounded like, with music and effects, or with the
// effects alone when there is no sound font.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/Driver.h"

namespace qb::testing {
namespace {

// The defaults are what a missing or too short file gives: no frames and a level of -200 dB, which
// fails each of the loudness floors below.
struct Heard {
    size_t frames = 0;
    double rmsDb = -200;
};

Heard listen(const fs::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    Heard h;
    if (b.size() < 44) return h;
    // Past a 44-byte header, a frame is two 16-bit samples, four bytes. Ten seconds at 44100
    // frames a second is 441000 frames, or 1764000 bytes of samples.
    h.frames = (b.size() - 44) / 4;
    double power = 0;
    for (size_t at = 44; at + 1 < b.size(); at += 2) {
        // Low byte first. The bytes go through uint8_t so that a negative char does not smear its
        // sign over the high byte; the outer cast then restores the sample's sign, so 00 80 reads
        // as -32768.
        double s = int16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
        power += s * s;
    }
    // The mean runs over both channels, hence two samples a frame, and 0 dB is full scale.
    // All-zero samples give minus infinity, which fails the floors too.
    if (h.frames) h.rmsDb = 10 * std::log10(power / double(2 * h.frames) / (32768.0 * 32768.0));
    return h;
}

using SoundFile = Driver;

TEST_F(SoundFile, AShortBattleIsHeardWithOrWithoutMusic) {
    const std::string battle = "run 1\nset GameManager.PlayCountTotal 1\nscene Battle\nrun 9\nquit\n";
    struct Case { const char* soundFonts; bool music; double quietestDb; };
    for (Case c : {Case{nullptr, true, -30}, Case{"/no/such/font.sf2", false, -45}}) {
        SCOPED_TRACE(c.music ? "with music" : "without a sound font");
        if (c.soundFonts) setenv("SDL_SOUNDFONTS", c.soundFonts, 1);
        fs::path wav = data / "run.wav";
        Outcome r = script(battle, "--wav " + wav.string());
        // Cleared before the assertions, which can leave the test early, so the font path does not
        // reach later tests.
        unsetenv("SDL_SOUNDFONTS");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        Heard h = listen(wav);
        EXPECT_EQ(h.frames, size_t(10 * 44100));   // a second of title, nine of battle
        EXPECT_GT(h.rmsDb, c.quietestDb);
        EXPECT_LT(h.rmsDb, -10) << "a mix, not a wall of noise";
        size_t said = r.out.find("without music");
        EXPECT_EQ(said != std::string::npos, !c.music) << r.out;
        if (said != std::string::npos) {
            // Searching on from just past the first match shows that the message is printed once.
            EXPECT_EQ(r.out.find("without music", said + 1), std::string::npos) << r.out;
        }
    }
    // The music alone: the same battle with the effects turned down.
    Outcome r = script("set AudioManager.SEVolume 0\n" + battle, "--wav " + (data / "music.wav").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_GT(listen(data / "music.wav").rmsDb, -35);
}

TEST_F(SoundFile, AnUnwritableFileStopsTheRunWithItsName) {
    Outcome r = script("run 1\n", "--wav /no/such/folder/run.wav");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("/no/such/folder/run.wav"), std::string::npos) << r.out;
    EXPECT_EQ(exec("--wav x.wav").exitCode, 2) << "--wav needs --headless";
}

}  // namespace
}  // namespace qb::testing
