#include "progression/BonusReward.h"
#include "state/GameSession.h"

#include "heroes/HeroLevels.h"
#include "progression/AwayReward.h"
#include "state/SaveLoad.h"
#include "progression/ShopManager.h"

namespace qb {


std::string BonusReward::bonusText(int total, int bonus) {
    return std::to_string(total) + "<color=#00ff00>(+" + std::to_string(bonus) + ")</color>";
}

// The shop and the away reward live on the home screen: without them their kinds grant nothing.
void BonusReward::ShowRewardResult() {
    switch (session(World::current()).windows.bonusKind) {
        case kResultBonus:
            session(World::current()).windows.resultBonusOpen = false;
            session(World::current()).windows.resultBonus = 2;
            session(World::current()).progress.coins += session(World::current()).windows.resultBonusCoins;
            session(World::current()).progress.gems += 1;
            SaveLoad::CoinSave();
            SaveLoad::MasekiSave();
            break;
        case kShopGem:
            if (ShopManager* shop = World::current().instance<ShopManager>()) shop->SetCount();
            break;
        case kAwayDouble:
            if (AwayReward* away = World::current().instance<AwayReward>()) away->RewordQuitGet();
            break;
        default:
            break;
    }
}

}  // namespace qb
