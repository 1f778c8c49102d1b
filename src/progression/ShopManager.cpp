#include "progression/ShopManager.h"

namespace qb {

int ShopManager::GetRewordCount = 0;
int ShopManager::LastShowAd = 0;
int ShopManager::ExchangeCoin = 100;
int ShopManager::ExchangeCoin10 = 1000;

}  // namespace qb
