#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "platform/Sprites.h"

namespace qb::art {
namespace {

SpriteBank& bank() {
    static SpriteBank b = [] {
        SpriteBank s;
        registerAllArt(s);
        return s;
    }();
    return b;
}

bool hasInk(const Image& img) {
    for (uint32_t p : img.pixels)
        if (p >> 24) return true;
    return false;
}

std::string idx(const std::string& pattern, int a, int b = 0, int c = 0) {
    std::string out;
    int vals[3] = {a, b, c}, n = 0;
    for (char ch : pattern) out += ch == '#' ? std::to_string(vals[n++]) : std::string(1, ch);
    return out;
}

// Sets registered by different files share one bank: a name used twice would silently hide a picture.
TEST(ArtSets, EverySpriteIsDrawnAndNamedOnce) {
    ASSERT_GT(bank().size(), 0u);
    for (size_t i = 0; i < bank().size(); ++i) {
        const std::string& name = bank().name(int(i));
        EXPECT_TRUE(hasInk(bank().image(int(i)))) << name;
        EXPECT_EQ(bank().find(name).id, int(i)) << name << " registered twice";
    }
}

// Scenes build these names from indices; frames that play in one picture holder must share a size.
TEST(ArtSets, FrameSetsAreCompleteAndShareOneSize) {
    struct Set { std::string pattern; int frames; };
    std::vector<Set> sets = {{"drop_coin_#", 4}, {"explosion_#", 5}};
    for (int look = 0; look < 3; ++look) sets.push_back({idx("hit#_", look) + "#", 3});
    for (int hero = 0; hero < 2; ++hero)
        for (int c = 0; c < 4; ++c) {
            std::string prefix = idx("hero#_c#_", hero, c);
            sets.push_back({prefix + "walk#", 4});
            sets.push_back({prefix + "death#", 3});
        }
    for (auto& set : sets) {
        Sprite first = bank().find(idx(set.pattern, 0));
        ASSERT_TRUE(first.valid()) << set.pattern;
        for (int f = 1; f < set.frames; ++f) {
            Sprite s = bank().find(idx(set.pattern, f));
            ASSERT_TRUE(s.valid()) << idx(set.pattern, f);
            EXPECT_EQ(s.width, first.width) << idx(set.pattern, f);
            EXPECT_EQ(s.height, first.height) << idx(set.pattern, f);
        }
        EXPECT_FALSE(bank().find(idx(set.pattern, set.frames)).valid()) << set.pattern << " has extra frames";
    }
}

// A costume that came out identical to another would make buying it show nothing new.
TEST(ArtSets, EachCostumeLooksDifferent) {
    for (const char* pattern : {"hero#_c#_walk0", "hero#_c#_death2", "portrait#_c#"})
        for (int hero = 0; hero < 2; ++hero)
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b) {
                    const Image& x = bank().image(bank().find(idx(pattern, hero, a)).id);
                    const Image& y = bank().image(bank().find(idx(pattern, hero, b)).id);
                    EXPECT_NE(x.pixels, y.pixels) << idx(pattern, hero, a) << " vs costume " << b;
                }
}

TEST(ArtGrid, TransformsMovePixelsWhereExpected) {
    Palette p{{'a', 0xFF0000FF}, {'b', 0xFF00FF00}};
    Image img = fromGrid("ab.\n...\n", p);  // 3 wide, 2 tall
    Image turned = rotated90(img);          // clockwise: the top row becomes the right column
    ASSERT_EQ(turned.width, 2);
    ASSERT_EQ(turned.height, 3);
    EXPECT_EQ(turned.at(1, 0), 0xFF0000FFu);
    EXPECT_EQ(turned.at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(mirrored(img).at(2, 0), 0xFF0000FFu);
    EXPECT_EQ(padded(img, 7, 4).at(2, 1), 0xFF0000FFu);
    Image out = outlined(img, 0xFF000000);  // grows one pixel each side, ring outside the shape only
    ASSERT_EQ(out.width, 5);
    EXPECT_EQ(out.at(1, 1), 0xFF0000FFu);
    EXPECT_EQ(out.at(0, 1), 0xFF000000u);
    EXPECT_EQ(out.at(4, 1), 0u);
    EXPECT_EQ(cropped(img, 1, 0, 2, 1).at(0, 0), 0xFF00FF00u);
}

TEST(ArtGrid, BlitMixesHalfAlphaAndClips) {
    Image dst(2, 1, 0xFF000000);
    blit(dst, Image(2, 1, 0x80FFFFFF), 1, 0);  // one pixel falls outside and is dropped
    EXPECT_EQ(dst.at(0, 0), 0xFF000000u);
    EXPECT_EQ(dst.at(1, 0), 0xFF808080u);
    Image clear(1, 1);  // over a clear pixel the colour stays as it was drawn
    blit(clear, Image(1, 1, 0x80FFFFFF), 0, 0);
    EXPECT_EQ(clear.at(0, 0), 0x80FFFFFFu);
}

TEST(ArtGrid, LetteringSpacesLettersOnePixelApart) {
    Image word = lettering("I1", 0xFFFFFFFF);
    ASSERT_EQ(word.width, 11);
    ASSERT_EQ(word.height, 7);
    EXPECT_EQ(word.at(2, 0), 0xFFFFFFFFu);  // the I's stem
    EXPECT_EQ(word.at(5, 3), 0u);           // the gap
    EXPECT_EQ(word.at(8, 6), 0xFFFFFFFFu);  // the 1's foot
}

}  // namespace
}  // namespace qb::art
