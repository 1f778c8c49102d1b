#include "progression/ShopManager.h"

#include "services/SingleInstance.h"

namespace qb {

Ref<ShopManager> ShopManager::Instance;
int ShopManager::ExchangeCoin = 100;
int ShopManager::ExchangeCoin10 = 1000;
int ShopManager::GetRewordCount = 0;
int ShopManager::LastShowAd = 0;

ShopManager::~ShopManager() { releaseInstance(*this, Instance); }

void ShopManager::awake() { becomeInstance(*this, Instance, false); }

}  // namespace qb
