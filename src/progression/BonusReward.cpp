/*
 * Grants the bonus whose kind is stored in the session's window state, so callers set bonusKind
 * before calling ShowRewardResult. The result bonus is paid here directly; the others go to the
 * shop or away reward found in the current world.
 */
#include "progression/BonusReward.h"
#include "state/GameSession.h"

#include "heroes/HeroLevels.h"
#include "progression/AwayReward.h"
#include "state/SaveLoad.h"
#include "progression/ShopManager.h"

namespace qb {


std::string BonusReward::bonusText(int total, int bonus) {
    // Nothing is added up here: AwayReward, for one, passes 2 * coins as the total and coins as
    // the bonus.
    return std::to_string(total) + "<color=#00ff00>(+" + std::to_string(bonus) + ")</color>";
}

// The shop and the away reward live on the home screen: without them their kinds grant nothing.
void BonusReward::ShowRewardResult() {
    World& w = World::current();
    GameSession& s = session(w);
    switch (s.windows.bonusKind) {
        case kResultBonus:
            s.windows.resultBonusOpen = false;
            s.windows.resultBonus = 2;
            s.progress.coins += s.windows.resultBonusCoins;
            s.progress.gems += 1;
            SaveLoad::CoinSave();
            SaveLoad::MasekiSave();
            break;
        case kShopGem:
            if (ShopManager* shop = w.instance<ShopManager>()) shop->SetCount();
            break;
        case kAwayDouble:
            if (AwayReward* away = w.instance<AwayReward>()) away->RewordQuitGet();
            break;
        default:
            break;
    }
}

}  // namespace qb
