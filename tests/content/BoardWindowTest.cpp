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

// The home screen, settled; the shared fields are reset however a test ends.
class BoardWindowOverHome : public ::testing::Test {
protected:
    BoardWindowOverHome() {
        content::registerContent(tw.world);
        tw.world.loadSceneNow("Home");
        tw.run(0.1);
    }
    ~BoardWindowOverHome() override { SharedFields::instance().resetAll(); }
    TestWorld tw;
};

// Away from a result (the home screen) the boards open without the share button, on the stage
// last played, and once however often they are asked for.
TEST_F(BoardWindowOverHome, OpensOnceOnTheLastStageWithoutSharing) {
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
}

// A tab whose best run is kept as a replay offers to play it; pressing it asks for that stage's.
// A replay beside an empty board (stage 3: the store was begun anew) is not offered.
TEST_F(BoardWindowOverHome, OffersTheBestRunOfATabThatHasOne) {
    std::vector<int> played;
    tw.world.services().bestReplayKept = [](int stage) { return stage >= 2; };
    game().progress.boards[2] = {800, 20300101};
    tw.world.services().bestReplayPlay = [&played](int stage) { played.push_back(stage); };
    game().run.stage = 1;
    tw.world.services().showLeaderboards();
    tw.frame();
    Object* replay = tw.world.find("BoardWindow.ReplayBest");
    ASSERT_NE(replay, nullptr);
    BoardWindow* board = tw.world.find("BoardWindow")->get<BoardWindow>();
    struct Case {
        int tab;
        bool offered;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.tab);
        board->ShowStage(c.tab);
        EXPECT_EQ(replay->scale.x != 0, c.offered);
        tw.world.services().takeCalls();
        replay->get<Button>()->onClick();
        EXPECT_EQ(played, c.offered ? std::vector<int>{c.tab} : std::vector<int>{});
        EXPECT_EQ(tw.world.services().takeCalls(),
                  c.offered ? std::vector<std::string>{"replay:" + std::to_string(c.tab)} : std::vector<std::string>{});
        played.clear();
    }
}

// Without replays kept (the driver, a first start) the button stays hidden on every tab.
TEST_F(BoardWindowOverHome, OffersNoReplayWhereNoneIsKept) {
    tw.world.services().showLeaderboards();
    tw.frame();
    BoardWindow* board = tw.world.find("BoardWindow")->get<BoardWindow>();
    Object* replay = tw.world.find("BoardWindow.ReplayBest");
    ASSERT_TRUE(board && replay);
    for (int tab : {1, 2, 3, 0}) {
        board->ShowStage(tab);
        EXPECT_EQ(replay->scale, Vec3(0, 0, 0)) << tab;
    }
}

}  // namespace
}  // namespace qb::testing
