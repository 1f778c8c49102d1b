#include "support/Game.h"
#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/DropFall.h"
#include "drops/DropMaker.h"
#include "support/BattleWorld.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroLevels.h"
#include "platform/ObjectPool.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

class Pickup : public BattleTest {
protected:
    void SetUp() override {
        begin();
        gun0().EndShot();
        gun1().EndShot();
        sounds();
    }
    // A point inside hero h's pickup zone, a little above the hero.
    Vec3 onZone(int h) const { return hero(h).position + Vec3{0, 40, 0}; }
    Object& marker(int h) const { return *game().battle.heroMarkers[size_t(h)]; }
    Label& label(const char* name) const { return *w.find(name)->get<Label>(); }
};

// A coin flies into the hero whose zone it touched and is counted 0.3 s later, with its sound.
TEST_F(Pickup, ACoinFliesIntoItsHeroAndIsCountedOnArrival) {
    DropMaker::DropCoinMake(onZone(1), 7);
    Object& coin = *qb::testing::game().battle.coinDrops.back();
    frames(1);
    EXPECT_TRUE(coin.get<CoinDrop>()->Get);
    EXPECT_EQ(coin.parent(), &marker(1));
    run(0.2);
    EXPECT_EQ(qb::testing::game().run.coins, 0);
    run(0.2);
    EXPECT_EQ(qb::testing::game().run.coins, 7);
    EXPECT_EQ(label("GameManager.CoinText").text(), "7");
    EXPECT_EQ(count(sounds(), "battlese:1"), 1);
    EXPECT_FALSE(coin.get<CoinDrop>()->Get);
    EXPECT_EQ(coin.parent(), &canvas());
    EXPECT_EQ(coin.position, DropFall::kPark);
    EXPECT_EQ(coin.scale, (Vec3{1, 1, 1}));
}

// Once the result window is open a coin in flight is not counted: it stays on the hero.
TEST_F(Pickup, ACoinArrivingAfterTheResultOpensIsNotCounted) {
    DropMaker::DropCoinMake(onZone(0), 7);
    Object& coin = *qb::testing::game().battle.coinDrops.back();
    frames(1);
    qb::testing::game().run.state = GameState::Clear;
    run(0.5);
    EXPECT_EQ(qb::testing::game().run.coins, 0);
    EXPECT_EQ(label("GameManager.CoinText").text(), "0");
    EXPECT_EQ(count(sounds(), "battlese:1"), 0);
    EXPECT_TRUE(coin.get<CoinDrop>()->Get);
    EXPECT_EQ(coin.parent(), &marker(0));
    EXPECT_FLOAT_EQ(coin.scale.x, 0.8f);
}

// An orb goes to the front hero whichever zone touched it, to the other hero while a fall is shown.
TEST_F(Pickup, OrbsGoToTheFrontHeroOrTheOtherWhileAFallIsShown) {
    struct Case {
        int zone, front;
        bool falling;
        int receiver;
    };
    const Case cases[] = {{1, 0, false, 0}, {0, 0, false, 0}, {0, 1, false, 1}, {1, 0, true, 1}, {0, 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zone " << c.zone << " front " << c.front << " falling " << c.falling);
        qb::testing::game().heroes.exp = {0, 0};
        qb::testing::game().heroes.level = {1, 1};
        qb::testing::game().heroes.front = c.front;
        qb::testing::game().heroes.fallShowing = c.falling;
        DropMaker::DropExpMake(onZone(c.zone), 16);
        frames(1);
        qb::testing::game().heroes.fallShowing = false;
        run(0.4);
        EXPECT_EQ(qb::testing::game().heroes.level[size_t(c.receiver)], 2);
        EXPECT_EQ(qb::testing::game().heroes.exp[size_t(c.receiver)], 1);
        EXPECT_EQ(qb::testing::game().heroes.level[size_t(1 - c.receiver)], 1);
        EXPECT_EQ(qb::testing::game().battle.expDrops.back()->position, DropFall::kPark);
    }
}

// A gem is counted the moment it touches a zone, with no flight and no sound.
TEST_F(Pickup, AGemIsCountedAtOnce) {
    DropMaker::DropMasekiMake(onZone(1));
    frames(1);
    EXPECT_EQ(qb::testing::game().run.gems, 1);
    EXPECT_EQ(label("GameManager.MasekiText").text(), "1");
    EXPECT_EQ(qb::testing::game().battle.gemDrops.back()->position, DropFall::kPark);
    EXPECT_TRUE(sounds().empty());
}

// A collected drop has parked and told its pool: its maker's next drop reuses it, in place of a new
// one, while a drop still falling on the field is left alone.
TEST_F(Pickup, ACollectedDropIsTheNextOneItsMakerPlaces) {
    struct Case {
        const char* kind;
        void (*make)(Vec3);
        ObjectPool BattleLists::*pool;
        double collected;   // seconds from the touch until it has parked
    };
    const Case cases[] = {
        {"coin", [](Vec3 p) { DropMaker::DropCoinMake(p, 1); }, &BattleLists::coinDrops, 0.4},
        {"orb", [](Vec3 p) { DropMaker::DropExpMake(p, 1); }, &BattleLists::expDrops, 0.4},
        {"gem", DropMaker::DropMasekiMake, &BattleLists::gemDrops, 0.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make({400, 600, 0});   // far from both heroes' zones
        c.make(onZone(1));
        ObjectPool& pool = game().battle.*c.pool;
        ASSERT_EQ(pool.size(), 2u);
        Object& falling = *pool[0];
        Object& collected = *pool[1];
        run(c.collected);
        ASSERT_EQ(collected.position, DropFall::kPark);
        c.make({-100, 300, 0});
        EXPECT_EQ(pool.size(), 2u);
        EXPECT_EQ(collected.position, (Vec3{-100, 300, 0}));
        EXPECT_NE(falling.position, collected.position);
    }
}

}  // namespace
}  // namespace qb::testing
