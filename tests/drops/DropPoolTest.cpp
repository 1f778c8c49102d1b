#include <vector>

#include "support/Game.h"
#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/DropFall.h"
#include "drops/DropMaker.h"
#include "support/BattleWorld.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

class DropPools : public BattleTest {
protected:
    void SetUp() override {
        begin();
        gun0().EndShot();
        gun1().EndShot();
    }
    static constexpr Vec3 kAside{400, 600, 0};   // far from both heroes' pickup zones
};

// Drops fall 6 units every physics step and are lost (parked) at or below their line.
TEST_F(DropPools, DropsFallEachStepAndParkAtTheirLine) {
    struct Case {
        float startY;
        int steps;
        float y;   // after the steps
    };
    const Case cases[] = {
        {0, 1, -6}, {0, 10, -60}, {-1098, 1, DropFall::kPark.y}, {-1097, 1, -1103}, {-1097, 2, DropFall::kPark.y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.startY << " for " << c.steps);
        DropMaker::DropCoinMake({kAside.x, c.startY, 0}, 1);
        DropMaker::DropExpMake({-kAside.x, c.startY, 0}, 1);
        DropMaker::DropMasekiMake({kAside.x + 100, c.startY, 0});
        const Object* drops[] = {qb::testing::game().battle.coinDrops.back().get(), qb::testing::game().battle.expDrops.back().get(),
                                 qb::testing::game().battle.gemDrops.back().get()};
        frames(c.steps);
        for (const Object* d : drops) EXPECT_EQ(d->position.y, c.y) << d->name();
        for (const ObjRef& d : qb::testing::game().battle.coinDrops) d->position = DropFall::kPark;
        for (const ObjRef& d : qb::testing::game().battle.expDrops) d->position = DropFall::kPark;
        for (const ObjRef& d : qb::testing::game().battle.gemDrops) d->position = DropFall::kPark;
    }
}

// A maker reuses the first parked drop of its pool and creates one only when none is free; the
// drop goes to the battle canvas's third place, above the backgrounds.
TEST_F(DropPools, MakersReuseParkedDropsAndGrowOnlyWhenNoneIsFree) {
    auto& coins = qb::testing::game().battle.coinDrops;
    DropMaker::DropCoinMake(kAside, 3);
    ASSERT_EQ(coins.size(), 1u);
    Object& first = *coins[0];
    EXPECT_EQ(first.get<CoinDrop>()->CoinNum, 3);
    EXPECT_EQ(first.siblingIndex(), DropMaker::kDropChildIndex);
    DropMaker::DropCoinMake(kAside, 4);   // the first is still falling
    EXPECT_EQ(coins.size(), 2u);
    first.position.y = DropFall::kUnderLine + 1;
    frames(1);   // lost at its line, it parks and its pool counts it free
    ASSERT_EQ(first.position, DropFall::kPark);
    DropMaker::DropCoinMake({-kAside.x, 0, 0}, 5);
    EXPECT_EQ(coins.size(), 2u);
    EXPECT_EQ(first.position, (Vec3{-kAside.x, 0, 0}));
    EXPECT_EQ(first.get<CoinDrop>()->CoinNum, 5);
    EXPECT_EQ(first.siblingIndex(), DropMaker::kDropChildIndex);

    // Warm pools stop growing: a steady rain of drops lost at the bottom keeps each pool at the
    // number falling at once.
    for (int n = 0; n < 30; ++n) {
        DropMaker::DropExpMake(kAside, 1);
        frames(25);
    }
    const size_t warm = qb::testing::game().battle.expDrops.size();
    for (int n = 0; n < 30; ++n) {
        DropMaker::DropExpMake(kAside, 1);
        frames(25);
    }
    EXPECT_EQ(qb::testing::game().battle.expDrops.size(), warm);
}

// A pop-up reads "+" and the score, grows in, shrinks to nothing after 0.8 s and parks; only a
// pop-up at scale 0 is reused.
TEST_F(DropPools, ScorePopUpsAnimateAndAreReusedOnceShrunk) {
    auto& pops = qb::testing::game().battle.scorePopups;
    for (int s : {150, 20, 7}) DropMaker::ScoreMake(s, kAside);
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_EQ(pops[0]->findInChildren<Label>()->text(), "+150");
    EXPECT_EQ(pops[2]->findInChildren<Label>()->text(), "+7");
    run(0.5);
    EXPECT_EQ(pops[0]->scale, (Vec3{1, 1, 1}));
    DropMaker::ScoreMake(1, kAside);
    EXPECT_EQ(pops.size(), 4u);
    run(0.6);   // the first three have shrunk to nothing
    EXPECT_EQ(pops[0]->scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(pops[0]->position, DropFall::kPark);
    DropMaker::ScoreMake(99, {-50, 50, 0});
    EXPECT_EQ(pops.size(), 4u);
    EXPECT_EQ(pops[0]->position, (Vec3{-50, 50, 0}));
    EXPECT_EQ(pops[0]->findInChildren<Label>()->text(), "+99");
    run(0.3);
    EXPECT_GT(pops[0]->scale.x, 0);
}

}  // namespace
}  // namespace qb::testing
