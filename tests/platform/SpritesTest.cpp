#include <gtest/gtest.h>

#include "platform/Sprites.h"

namespace qb {
namespace {

// A painted picture costs nothing until it is drawn, then is painted exactly once.
TEST(Sprites, APaintedPictureIsPaintedWhenFirstAskedForAndOnlyThen) {
    SpriteBank bank;
    int paintings = 0;
    Sprite s = bank.addPainted("bg", 3, 2, 4, [&paintings] {
        ++paintings;
        return Image(3, 2, 0xff102030u);
    });
    EXPECT_FLOAT_EQ(s.width, 12);
    EXPECT_FLOAT_EQ(s.height, 8);
    EXPECT_EQ(bank.find("bg"), s);
    EXPECT_EQ(paintings, 0);

    const Image& first = bank.image(s.id);
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(first.width, 3);
    EXPECT_EQ(first.at(2, 1), 0xff102030u);
    bank.image(s.id);
    EXPECT_EQ(paintings, 1);
}

TEST(Sprites, PaintedAndReadyPicturesShareOneNumbering) {
    SpriteBank bank;
    Sprite ready = bank.add("coin", Image(2, 2, 0xffffffffu), 5);
    Sprite painted = bank.addPainted("panel", 4, 4, 6, [] { return Image(4, 4, 0xff000000u); });
    EXPECT_EQ(ready.id, 0);
    EXPECT_EQ(painted.id, 1);
    EXPECT_EQ(bank.name(painted.id), "panel");
    EXPECT_EQ(bank.image(ready.id).at(1, 1), 0xffffffffu);
    EXPECT_EQ(bank.image(painted.id).at(3, 3), 0xff000000u);
}

// Its natural size was given out before painting: another size would be drawn stretched.
TEST(SpritesDeathTest, APictureNotOfItsRegisteredSizeStopsWithItsName) {
    SpriteBank bank;
    Sprite s = bank.addPainted("bg2", 4, 4, 1, [] { return Image(4, 5); });
    EXPECT_DEATH(bank.image(s.id), "'bg2' was painted 4x5");
}

}  // namespace
}  // namespace qb
