#include "platform/media/SdlText.h"

#include <gtest/gtest.h>

#include <memory>

namespace qb {
namespace {

struct Ink {
    int pixels = 0;         // with any coverage
    bool solid = false;     // some pixel fully covered
    bool onlyColour = true; // every covered pixel has the colour asked for
};

Ink inkOf(const Image& img, Color c) {
    Ink ink;
    for (uint32_t p : img.pixels) {
        if ((p >> 24) == 0) continue;
        ++ink.pixels;
        ink.solid |= (p >> 24) == 0xff;
        ink.onlyColour &= (p & 0xffffff) == (uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
    return ink;
}

class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        text = SdlText::create();
        if (!text) GTEST_SKIP() << "no font installed (fonts-dejavu-core, fonts-ipafont-gothic)";
    }
    std::unique_ptr<SdlText> text;
};

TEST_F(SdlTextTest, RendersLatinInTheColourAsked) {
    const Color gold = Color::rgb(0xffd040);
    Image img = text->render("Score 1230", 32, gold);
    ASSERT_FALSE(img.empty());
    EXPECT_GE(img.height, 32);
    EXPECT_LE(img.height, 48);
    EXPECT_GT(img.width, 5 * 16);
    Ink ink = inkOf(img, gold);
    EXPECT_GT(ink.pixels, 200);
    EXPECT_TRUE(ink.solid);
    EXPECT_TRUE(ink.onlyColour);
    EXPECT_TRUE(text->render("", 32, gold).empty());
}

TEST_F(SdlTextTest, RendersJapaneseGlyphsFromTheJapaneseFont) {
    if (!text->provides(U'\u3042')) GTEST_SKIP() << "no Japanese font installed (fonts-ipafont-gothic)";
    const Color white = Color::rgb(0xffffff);
    Image a = text->render("\u3042", 40, white), i = text->render("\u3044", 40, white);   // "a", "i"
    ASSERT_FALSE(a.empty());
    // Missing glyphs would all be the same box.
    EXPECT_NE(a.pixels, i.pixels);
    EXPECT_GT(inkOf(a, white).pixels, 100);
    EXPECT_GT(inkOf(i, white).pixels, 100);

    // Mixed text takes each run from the font that has it, on one line of one height.
    Image latin = text->render("Lv.3 ", 40, white), kana = text->render("\u30ec\u30d9\u30eb", 40, white);
    Image mixed = text->render("Lv.3 \u30ec\u30d9\u30eb", 40, white);
    EXPECT_EQ(mixed.width, latin.width + kana.width);
    EXPECT_EQ(mixed.height, latin.height);
    EXPECT_EQ(kana.height, latin.height);
}

}  // namespace
}  // namespace qb
