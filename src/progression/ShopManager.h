#pragma once

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

class ShopManager : public Component {
public:
    QB_COMPONENT(ShopManager)
    ~ShopManager() override;

    static Ref<ShopManager> Instance;
    static int ExchangeCoin;     // coins for 1 gem
    static int ExchangeCoin10;   // coins for 10 gems
    static int GetRewordCount;   // free gems taken on the day in LastShowAd
    static int LastShowAd;       // local date, year * 10000 + month * 100 + day

    Ref<Label> CountText;   // free gems taken today, "n/3"

    static constexpr int kDailyFreeGems = 3;

    void awake() override;
    void SetCount();   // a free gem granted by the bonus routing
};

}  // namespace qb
