#include "progression/AdsReword.h"

#include "flow/ResaultWindow.h"
#include "heroes/PlayerStatus.h"
#include "progression/QuitReword.h"
#include "progression/SaveLoad.h"
#include "progression/ShopManager.h"

namespace qb {
namespace {

// The shop's and the away reward's grants arrive with the home screen; until their components
// declare them, these kinds grant nothing.
template <class Shop>
void grantShopGem(Shop* shop) {
    if constexpr (requires { shop->SetCount(); })
        if (shop) shop->SetCount();
}

template <class Away>
void grantAwayDouble(Away* away) {
    if constexpr (requires { away->RewordQuitGet(); })
        if (away) away->RewordQuitGet();
}

}  // namespace

int AdsReword::type = 0;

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
            grantShopGem(ShopManager::Instance.get());
            break;
        case kAwayDouble:
            grantAwayDouble(QuitReword::instance.get());
            break;
        default:
            break;
    }
}

}  // namespace qb
