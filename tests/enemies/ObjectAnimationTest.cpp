/*
 * Runs a looping picture animation at a chosen interval and checks the sprite on show, both with
 * its two pictures and with an empty list.
 */
#include "enemies/ObjectAnimation.h"
#include "platform/Widgets.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

// The loop shows each picture for AnimationSpeed seconds, then starts over.
TEST_F(EnemyField, PictureLoopShowsEachFrameInTurn) {
    Object& m = place("Enemy/Stage0/Monster1", {0, 400, 0});
    auto& loop = *m.get<ObjectAnimation>();
    const Picture& picture = *m.get<Picture>();
    ASSERT_EQ(loop.AnimationSprite.size(), 2u);
    ASSERT_NE(loop.AnimationSprite[0], loop.AnimationSprite[1]);
    loop.AnimationSpeed = 0.2f;
    run(0.02);   // it first runs in this frame
    std::vector<Sprite> shown;
    // Samples fall one interval apart, starting right after the first frame, so a skipped or held
    // picture breaks the a, b sequence.
    for (int i = 0; i < 6; ++i) {
        shown.push_back(picture.sprite);
        run(0.2);
    }
    const Sprite a = loop.AnimationSprite[0], b = loop.AnimationSprite[1];
    EXPECT_EQ(shown, (std::vector<Sprite>{a, b, a, b, a, b}));
}

TEST_F(EnemyField, PictureLoopWithoutPicturesLeavesThePictureAlone) {
    Object& m = place("Enemy/Stage0/Monster1", {0, 400, 0});
    auto& loop = *m.get<ObjectAnimation>();
    // Emptied before the first frame, so the loop never has a picture to show.
    loop.AnimationSprite.clear();
    const Sprite before = m.get<Picture>()->sprite;
    run(1);
    EXPECT_EQ(m.get<Picture>()->sprite, before);
}

}  // namespace
}  // namespace qb::testing
