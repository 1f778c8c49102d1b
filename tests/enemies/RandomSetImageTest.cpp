#include <gtest/gtest.h>

#include <set>

#include "effects/RandomSetImage.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

const Sprite kPictures[] = {{0, 10, 20}, {1, 30, 5}, {2, 7, 7}};

struct Shown {
    Sprite sprite;
    Vec2 size, box;
};

Shown createdWithSeed(uint64_t seed) {
    TestWorld t(seed);
    Object& o = t.world.create("Visitor");
    auto& pick = o.add<RandomSetImage>();
    pick.images = Ref<Picture>(o.add<Picture>());
    pick.boxCollider2D = Ref<Trigger>(o.add<Trigger>());
    pick.sprite.assign(std::begin(kPictures), std::end(kPictures));
    t.frame();
    return {pick.images->sprite, pick.images->size, pick.boxCollider2D->size};
}

// The picture is drawn from the world's seeded numbers: a seed always picks the same one, every
// picture comes up over a few seeds, and each shows at twice its size with a box that fits it.
TEST(RandomSetImage, PicksBySeedAtTwiceTheSizeWithAFittingBox) {
    std::set<int> picked;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const Shown s = createdWithSeed(seed);
        ASSERT_GE(s.sprite.id, 0) << "seed " << seed;
        ASSERT_LT(s.sprite.id, 3) << "seed " << seed;
        const Sprite& p = kPictures[s.sprite.id];
        EXPECT_EQ(s.size, Vec2(2 * p.width, 2 * p.height)) << "seed " << seed;
        EXPECT_EQ(s.box, s.size) << "seed " << seed;
        EXPECT_EQ(createdWithSeed(seed).sprite.id, s.sprite.id) << "seed " << seed;
        picked.insert(s.sprite.id);
    }
    EXPECT_EQ(picked.size(), 3u);
}

// With nothing to choose from the image and its box stay as they were set.
TEST(RandomSetImage, WithoutPicturesLeavesTheImageAlone) {
    TestWorld t;
    Object& o = t.world.create("Visitor");
    auto& pick = o.add<RandomSetImage>();
    Picture& picture = o.add<Picture>();
    picture.size = {40, 40};
    pick.images = Ref<Picture>(picture);
    pick.boxCollider2D = Ref<Trigger>(o.add<Trigger>());
    pick.boxCollider2D->size = {40, 40};
    t.frame();
    EXPECT_EQ(picture.size, Vec2(40, 40));
    EXPECT_FALSE(picture.sprite.valid());
    EXPECT_EQ(pick.boxCollider2D->size, Vec2(40, 40));
}

}  // namespace
}  // namespace qb::testing
