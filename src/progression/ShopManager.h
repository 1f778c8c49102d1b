#pragma once

#include "platform/Object.h"

namespace qb {

class ShopManager : public Component {
public:
    QB_COMPONENT(ShopManager)

    static int GetRewordCount;
    static int LastShowAd;
    static int ExchangeCoin;
    static int ExchangeCoin10;
};

}  // namespace qb
