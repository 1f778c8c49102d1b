/*
 * Drives a Leaderboard component through the world's service interface and checks both ends of a
 * report: the boards held in the game's progress and the int array in the store. A board is a flat
 * list of score and date pairs, highest score first. The fixture registers the published fields
 * and resets them around each test, so a board filled by one test can't leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Registry.h"
#include "services/Leaderboard.h"
#include "state/PublishedFields.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

class LeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerPublishedFields();
        SharedFields::instance().resetAll();
    }
    void TearDown() override { SharedFields::instance().resetAll(); }
};

// Reports reach the board of their stage with the local date and are saved at once; a report
// the board cannot hold changes nothing.
TEST_F(LeaderboardTest, ReportsReachTheirStagesBoardAndTheStore) {
    struct Case {
        int stage;
        int64_t score;
        std::vector<int> board1;   // stage index 1's board afterwards
    };
    // The rows share one world and run in order, so each expected board includes what earlier rows
    // added: 500 lands in front of the 300 from the first row. The score 1 << 40 is beyond an int.
    const Case cases[] = {
        {1, 300, {300, 20300102}},
        {1, 500, {500, 20300102, 300, 20300102}},
        {1, -4, {500, 20300102, 300, 20300102}},
        {1, int64_t(1) << 40, {500, 20300102, 300, 20300102}},
        {4, 900, {500, 20300102, 300, 20300102}},
        {-1, 900, {500, 20300102, 300, 20300102}},
        {2, 70, {500, 20300102, 300, 20300102}},
    };
    TestWorld tw;
    tw.world.create("GooglePlay").add<Leaderboard>();
    tw.frame();
    for (const Case& c : cases) {
        tw.world.services().reportScore(c.stage, c.score);
        EXPECT_EQ(game().progress.boards[1], c.board1) << c.stage << ": " << c.score;
        EXPECT_EQ(tw.store->loadIntArray("RankingBoard1", {}), c.board1) << c.stage << ": " << c.score;
    }
    // The loop only looks at board 1, so the stage 2 report is checked here. Boards 0 and 3
    // staying empty shows that stages -1 and 4 were dropped, not moved to the nearest valid board.
    EXPECT_EQ(game().progress.boards[2], (std::vector<int>{70, 20300102}));
    EXPECT_TRUE(game().progress.boards[0].empty());
    EXPECT_TRUE(game().progress.boards[3].empty());
}

TEST_F(LeaderboardTest, OneCopyKeepsTheBoardsAcrossScenes) {
    TestWorld tw;
    tw.world.registerScene("Empty", [](World& w) { w.create("GooglePlay").add<Leaderboard>(); });
    tw.world.loadSceneNow("Empty");
    // Loading the scene again runs its builder again, which adds a second Leaderboard beside the
    // one that outlived the first load.
    tw.world.loadSceneNow("Empty");
    tw.frame();
    Leaderboard* kept = tw.world.instance<Leaderboard>();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->object().persistent) << "the login component outlives its scene";
    tw.world.services().reportScore(0, 10);
    // Two copies answering the same report would leave 10 and its date on the board twice.
    EXPECT_EQ(game().progress.boards[0], (std::vector<int>{10, 20300102})) << "recorded once, not once per copy";
}

}  // namespace
}  // namespace qb::testing
