#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "effects/RandomSetImage.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// The roadside visitor of the home screen is one of the forest's monsters at twice its size, its
// box fitted to it, and bullets pass it by.
TEST(HomeVisitor, IsAForestMonsterWithABoxThatFits) {
    TestWorld t;
    content::registerContent(t.world);
    t.world.loadSceneNow("Home");
    t.frame();
    Object* visitor = t.world.find("Home.Visitor");
    ASSERT_NE(visitor, nullptr);
    const Picture* picture = visitor->get<Picture>();
    const Trigger* box = visitor->get<Trigger>();
    ASSERT_TRUE(picture && box);
    bool forest = false;
    for (int i = 0; i < 4; ++i) {
        const Sprite s = t.world.sprites().find("monster0_" + std::to_string(i) + "_0");
        if (s == picture->sprite) {
            forest = true;
            EXPECT_EQ(picture->size, Vec2(2 * s.width, 2 * s.height));
        }
    }
    EXPECT_TRUE(forest) << "sprite " << picture->sprite.id;
    EXPECT_EQ(box->size, picture->size);
    EXPECT_EQ(visitor->tag(), "Untagged");
    SharedFields::instance().resetAll();
}

}  // namespace
}  // namespace qb::testing
