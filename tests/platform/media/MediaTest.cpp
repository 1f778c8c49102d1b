#include "platform/media/Media.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/TextRasterizer.h"
#include "platform/media/BackgroundText.h"
#include "platform/media/MidiSynth.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// The program's way in: the module found through the run path, each backend made by it working.
TEST(Media, TheModuleMakesWorkingBackends) {
    std::string error;
    const MediaBackends* media = loadMedia(error);
    ASSERT_TRUE(media) << error;
    EXPECT_EQ(loadMedia(error), media);   // a second load finds the same module

    if (auto text = media->openText()) {
        Image a = text->render("A", 32, Color::rgb(0xffffff));
        EXPECT_GT(a.width, 0);
        EXPECT_GE(a.height, 32);
    }

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto sound = media->openSound();
    ASSERT_TRUE(sound);
    sound->setMusicVolume(0.25f);
    sound->setEffectVolume(2.0f);
    EXPECT_FLOAT_EQ(sound->musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->effectVolume(), 1.0f);
    sound.reset();
    unsetenv("SDL_AUDIODRIVER");

    error.clear();
    EXPECT_FALSE(media->openSynth("/no/such/font.sf2", kPcmRate, error));
    EXPECT_NE(error.find("/no/such/font.sf2"), std::string::npos) << error;
}

// Texts loaded on their own thread come out as the module's own, the first waiting for the load;
// one never drawn is let go with its load still running.
TEST(Media, TextLoadedInTheBackgroundDrawsAsTheModulesOwn) {
    { BackgroundText unused("texts left out"); }
    std::string error;
    const MediaBackends* media = loadMedia(error);
    ASSERT_TRUE(media) << error;
    auto direct = media->openText();
    if (!direct) GTEST_SKIP() << "no font installed (fonts-dejavu-core)";
    BackgroundText later("texts left out");
    struct Case {
        const char* text;
        int size;
    };
    for (Case c : {Case{"Score 1230", 32}, Case{"", 32}, Case{"Lv 7", 20}}) {
        SCOPED_TRACE(c.text);
        Image a = later.render(c.text, c.size, Color::rgb(0x40d0ff)), b = direct->render(c.text, c.size, Color::rgb(0x40d0ff));
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.pixels, b.pixels);
    }
}

// What is missing is named, and nothing is loaded in its place.
TEST(Media, SaysWhatIsNotFound) {
    fs::path dir = fs::temp_directory_path() / ("qb-media-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "garbage.so") << "not a library";
    Dl_info sdl{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&SDL_GetVersion), &sdl), 0);
    struct Case {
        std::string path;
        std::string named;   // in the message
    };
    for (const Case& c : {Case{(dir / "missing.so").string(), "missing.so"},
                          Case{(dir / "garbage.so").string(), "garbage.so"},
                          Case{sdl.dli_fname, kMediaEntry}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(loadMediaFrom(c.path, error), nullptr);
        EXPECT_EQ(error.rfind("sound and text libraries not found: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    fs::remove_all(dir);
}

// An installed copy finds the module beside itself before the build folder's.
TEST(Media, LooksBesideTheProgramFirst) {
    std::vector<std::string> places = mediaPlaces();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(fs::path(places[0]), fs::read_symlink("/proc/self/exe").parent_path() / kMediaModule);
    EXPECT_EQ(fs::path(places[1]).filename(), kMediaModule);
    EXPECT_TRUE(fs::exists(places[1]));
}

}  // namespace
}  // namespace qb
