#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "services/BoardWindow.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

size_t boardWindows(World& w) {
    size_t n = 0;
    w.forEachComponent([&](Component& c) { n += dynamic_cast<BoardWindow*>(&c) != nullptr; });
    return n;
}

// Away from a result (the home screen) the boards open without the share button, on the stage
// last played, and once however often they are asked for.
TEST(BoardWindowOverHome, OpensOnceOnTheLastStageWithoutSharing) {
    TestWorld tw;
    content::registerContent(tw.world);
    tw.world.loadSceneNow("Home");
    tw.run(0.1);
    game().run.stage = 2;
    game().run.state = GameState::Clear;   // left over from the last run
    game().progress.boards[2] = {800, 20300101};
    tw.world.services().showLeaderboards();
    tw.world.services().showLeaderboards();
    tw.frame();
    ASSERT_EQ(boardWindows(tw.world), 1u);
    Object* score = tw.world.find("BoardWindow.ScoreText[0]");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->get<Label>()->text(), "800");
    Object* share = tw.world.find("ShareController.Share");
    Object* close = tw.world.find("BoardWindow.Close");
    ASSERT_TRUE(share && close);
    EXPECT_EQ(share->scale, Vec3(0, 0, 0));
    EXPECT_EQ(close->position.x, 0) << "alone at the foot, the close button is centred";

    close->get<Button>()->onClick();
    tw.frame();
    EXPECT_EQ(boardWindows(tw.world), 0u);
    tw.world.services().showLeaderboards();
    tw.frame();
    EXPECT_EQ(boardWindows(tw.world), 1u) << "closed, it opens again";
    SharedFields::instance().resetAll();
}

}  // namespace
}  // namespace qb::testing
