/*
 * Checks what a finished bonus does to the game state, the label on screen and the store. The
 * fixture builds a shop and an away reward in a test world and wires their labels and mask by
 * hand. Each test then sets the progress and the bonus kind, calls ShowRewardResult and looks for
 * the result in all three places.
 */
#include <gtest/gtest.h>

#include "support/Game.h"
#include "heroes/HeroLevels.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "progression/BonusReward.h"
#include "progression/ProgressionFields.h"
#include "progression/AwayReward.h"
#include "progression/ShopManager.h"
#include "state/PublishedFields.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// With the home screen's shop and away reward present, their bonus kinds grant and save at once.
class BonusKinds : public ::testing::Test {
protected:
    void SetUp() override {
        registerPublishedFields();
        registerProgressionFields();
        Object& shop = t.world.create("ShopManager");
        count = &t.world.create("ShopManager.CountText", &shop).add<Label>();
        shop.add<ShopManager>().CountText = Ref<Label>(count);
        Object& away = t.world.create("QuitReword");
        amount = &t.world.create("QuitReword.getcointxt", &away).add<Label>();
        mask = &t.world.create("QuitReword.Mask", &away);
        // Starts at zero so that the scale of 1 checked later can only come from the bonus.
        mask->scale = {0, 0, 0};
        auto& reward = away.add<AwayReward>();
        reward.getcointxt = Ref<Label>(amount);
        reward.Mask = ObjRef(mask);
        // The tests set their numbers after this frame, so nothing the components do in it can
        // overwrite them.
        t.frame();
    }
    TestWorld t;
    Label* count = nullptr;
    Label* amount = nullptr;
    Object* mask = nullptr;
};

TEST_F(BonusKinds, TheShopsFreeGemCountsTheDay) {
    // 4 gems become 5, and 1 free gem taken becomes 2, shown as "2/3". The -1 defaults below make
    // a key that was not saved fail.
    qb::testing::game().progress.gems = 4;
    qb::testing::game().progress.shop.freeGemsTaken = 1;
    qb::testing::game().windows.bonusKind = 1;
    BonusReward::ShowRewardResult();
    EXPECT_EQ(qb::testing::game().progress.gems, 5);
    EXPECT_EQ(count->text(), "2/3");
    EXPECT_EQ(t.store->loadInt("HaveMaseki", -1), 5);
    EXPECT_EQ(t.store->loadInt("GetRewordCount", -1), 2);
    EXPECT_EQ(t.store->loadInt("LastShowAd", -1), 20300102);   // the clock's local date (TZ=UTC)
}

TEST_F(BonusKinds, TheAwayRewardDoubleIsMarkedAndShown) {
    // The label shows the doubled total, 120 + 120 = 240, with the added 120 in colour.
    qb::testing::game().progress.away.amount = 120;
    qb::testing::game().windows.bonusKind = 2;
    BonusReward::ShowRewardResult();
    EXPECT_TRUE(qb::testing::game().progress.away.doubled);
    EXPECT_TRUE(t.store->loadBool("isGetReword", false));
    EXPECT_EQ(amount->text(), "240<color=#00ff00>(+120)</color>");
    EXPECT_EQ(mask->scale.x, 1);
    EXPECT_EQ(qb::testing::game().progress.coins, 0);   // the coins come when the reward is collected
}

}  // namespace
}  // namespace qb::testing
