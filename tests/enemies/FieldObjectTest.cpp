#include <cmath>
#include <string_view>

#include "support/Game.h"
#include "drops/CoinDrop.h"
#include "drops/DropMaker.h"
#include "enemies/Health.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

constexpr const char* kCoinChest = "Enemy/Chest/Coin";   // falls
constexpr const char* kThorn = "Enemy/Object/Thorn";     // stands

void expectOpensOnHit(Object& o, std::string_view published, int hits, int stage) {
    Health& chest = *o.get<Health>();
    ASSERT_EQ(chest.className(), published);
    EXPECT_EQ(chest.HP, hits) << published << " stage " << stage;
    for (int i = 1; i < hits; ++i) chest.Damage(1);
    EXPECT_TRUE(chest.Alive) << published << " stage " << stage;
    chest.Damage(1);
    EXPECT_FALSE(chest.Alive) << published << " stage " << stage;
    EXPECT_EQ(chest.HP, 0);
}

TEST_F(EnemyField, ChestsOpenOnTheHitTheirStageAllows) {
    struct Case {
        int stage, falling, standing;   // hits that open a coin chest and a standing chest
    };
    for (const Case c : {Case{0, 2, 5}, Case{1, 4, 10}, Case{2, 6, 15}, Case{3, 8, 20}}) {
        qb::testing::game().run.stage = c.stage;
        expectOpensOnHit(w.instantiate(w.templ(kCoinChest), &canvas(), {0, 300, 0}), "ObjectHP", c.falling, c.stage);
        expectOpensOnHit(w.instantiate(w.templ(kThorn), &canvas(), {0, 300, 0}), "ObjectMove", c.standing, c.stage);
    }
}

// Without opening frames a chest releases its coins in the frame of the opening hit; a standing
// chest never falls.
TEST_F(EnemyField, ChestWithoutOpeningFramesDropsAtOnce) {
    struct Case {
        const char* path;
        float fallen;   // how far it moves down in 0.5 s before it is opened
    };
    for (const Case c : {Case{kCoinChest, 150}, Case{kThorn, 0}}) {
        qb::testing::game().battle.coinDrops.clear();
        Object& o = w.instantiate(w.templ(c.path), &canvas());
        o.position = {100, 300, 0};
        Health& chest = *o.get<Health>();
        chest.OpenSprite.clear();
        chest.COIN = 7;
        run(0.5);
        EXPECT_NEAR(o.position.y, 300 - c.fallen, 1e-3) << c.path;
        const Vec3 at = o.position;
        chest.Damage(1000);
        EXPECT_FALSE(ObjRef(o).alive()) << c.path;
        ASSERT_EQ(qb::testing::game().battle.coinDrops.size(), 3u) << c.path;
        for (const ObjRef& coin : qb::testing::game().battle.coinDrops) {
            EXPECT_LE(std::abs(coin->position.x - at.x), 20);
            EXPECT_LE(std::abs(coin->position.y - at.y), 20);
            EXPECT_EQ(coin->get<CoinDrop>()->CoinNum, 7);
        }
    }
}

}  // namespace
}  // namespace qb::testing
