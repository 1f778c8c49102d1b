#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "effects/PushButtonAnime.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// A held push button stands 5 right and 5 down of its rest, however often it is pressed before
// it is let go; the rest is taken once, also for a button resting at the origin.
TEST(PushButtonAnime, HeldStaysOneStepFromItsRestAndComesBackOnRelease) {
    const Vec3 rests[] = {{470, 400, 0}, {0, 0, 0}, {-300, -1100, 0}};
    for (const Vec3 rest : rests) {
        TestWorld t;
        Object& o = t.world.create("Pushed");
        o.position = rest;
        int clicks = 0;
        auto& b = o.add<Button>();
        b.size = {150, 150};
        b.onClick = [&clicks] { ++clicks; };
        o.add<PushButtonAnime>();
        t.frame();
        const Vec2 at = rest.xy();
        for (int press = 1; press <= 2; ++press) {
            t.world.input().pointerDown(at);
            t.frame();
            EXPECT_EQ(o.position, rest + Vec3(5, -5, 0)) << "press " << press << " at " << rest.x << ", " << rest.y;
        }
        t.world.input().pointerUp(at);
        t.frame();
        EXPECT_EQ(o.position, rest) << rest.x << ", " << rest.y;
        EXPECT_EQ(clicks, 1) << "the release on the button clicks it once";
        // Let go away from the button: it comes back but does not click.
        t.world.input().pointerDown(at);
        t.frame();
        t.world.input().pointerUp(at + Vec2{400, 400});
        t.frame();
        EXPECT_EQ(o.position, rest);
        EXPECT_EQ(clicks, 1);
    }
}

int pushButtons(World& w, bool& everyHandlerPushes) {
    int n = 0;
    everyHandlerPushes = true;
    w.forEachComponent([&](Component& c) {
        auto* b = dynamic_cast<Button*>(&c);
        if (!b) return;
        const bool pushes = c.object().get<PushButtonAnime>() != nullptr;
        n += pushes;
        if (b->onClick && !pushes) everyHandlerPushes = false;
    });
    return n;
}

// Every button of the home screen that does something moves as it is pressed; the battle's
// buttons keep their sunk look and carry none.
TEST(PushButtonAnime, EveryHomeButtonWithAHandlerCarriesIt) {
    TestWorld t;
    content::registerContent(t.world);
    game().progress.runsPlayed = 1;   // no tutorial over the battle
    t.world.loadSceneNow("Home");
    t.run(0.1);
    bool every = false;
    EXPECT_GT(pushButtons(t.world, every), 40);
    EXPECT_TRUE(every);

    Object* swap = t.world.find("HomeTotchChange.ChangeButton");
    ASSERT_NE(swap, nullptr);
    const Vec3 rest = swap->position;
    t.world.input().pointerDown(swap->worldPosition());
    t.frame();
    EXPECT_EQ(swap->position, rest + PushButtonAnime::kPush);
    t.world.input().pointerUp(swap->worldPosition());
    t.frame();
    EXPECT_EQ(swap->position, rest);

    t.world.loadSceneNow("Battle");
    t.run(0.1);
    EXPECT_EQ(pushButtons(t.world, every), 0);
    SharedFields::instance().resetAll();
}

}  // namespace
}  // namespace qb::testing
