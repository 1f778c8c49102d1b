#include "platform/media/Media.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Sound.h"
#include "platform/TextRasterizer.h"
#include "platform/media/MidiSynth.h"

namespace qb {
namespace {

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

// What is missing is named, and nothing is loaded in its place.
TEST(Media, SaysWhatIsNotFound) {
    struct Case {
        const char* file;
        const char* named;
    };
    for (Case c : {Case{"libquellbarrow_no_such_module.so", "libquellbarrow_no_such_module.so"},
                   Case{"libm.so.6", kMediaEntry}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(loadMedia(error, c.file), nullptr);
        EXPECT_NE(error.find("not found: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace qb
