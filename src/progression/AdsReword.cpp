/*
 * Pays out the bonus selected by the static type, which has to be set before ShowRewardResult is
 * called. The result bonus is paid here into the player's coins and gems, while the other two
 * kinds are passed to the shop or the away reward.
 */
#include "progression/AdsReword.h"

#include "flow/ResaultWindow.h"
#include "heroes/PlayerStatus.h"
#include "progression/QuitReword.h"
#include "progression/SaveLoad.h"
#include "progression/ShopManager.h"

namespace qb {

int AdsReword::type = 0;

std::string AdsReword::bonusText(int total, int bonus) {
    // The total is printed as given, so it must already include the bonus.
    return std::to_string(total) + "<color=#00ff00>(+" + std::to_string(bonus) + ")</color>";
}

// The shop and the away reward live on the home screen: without them their kinds grant nothing.
void AdsReword::ShowRewardResult() {
    switch (type) {
        case kResultBonus:
            ResaultWindow::isReword = false;
            ResaultWindow::isGetReword = 2;
            PlayerStatus::Havecoin += ResaultWindow::GetRewordCoin;
            PlayerStatus::HaveMaseki += 1;
            SaveLoad::CoinSave();
            SaveLoad::MasekiSave();
            break;
        case kShopGem:
            // Instance may be empty, and then this kind does nothing.
            if (ShopManager* shop = ShopManager::Instance.get()) shop->SetCount();
            break;
        case kAwayDouble:
            if (QuitReword* away = QuitReword::instance.get()) away->RewordQuitGet();
            break;
        default:
            break;
    }
}

}  // namespace qb
