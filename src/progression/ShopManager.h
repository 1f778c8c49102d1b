#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

// The shop: gems exchanged for coins at a rate that follows the best run, and a free gem up to
// three times a day.
class ShopManager : public GameComponent {
public:
    QB_COMPONENT(ShopManager)

    Ref<Label> ExchangeCoinText, ExchangeCoin10Text;
    Ref<Label> CountText;   // free gems taken today, "n/3"

    static constexpr int kDailyFreeGems = 3;

    void awake() override;
    void CoinBuy() { exchange(1, game().progress.shop.coinsPerGem); }
    void CoinBuy10() { exchange(10, game().progress.shop.coinsPerTenGems); }
    void GetRewordMaseki();
    void SetCount();   // a free gem granted by the bonus routing

private:
    void exchange(int gems, int coins);
    void showCount();
};

}  // namespace qb
