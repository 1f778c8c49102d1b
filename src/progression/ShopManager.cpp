#include "progression/ShopManager.h"

#include <string>

#include "heroes/PlayerStatus.h"
#include "platform/World.h"
#include "progression/SaveLoad.h"
#include "services/SEManager.h"
#include "services/SingleInstance.h"

namespace qb {

Ref<ShopManager> ShopManager::Instance;
int ShopManager::ExchangeCoin = 100;
int ShopManager::ExchangeCoin10 = 1000;
int ShopManager::GetRewordCount = 0;
int ShopManager::LastShowAd = 0;

ShopManager::~ShopManager() { releaseInstance(*this, Instance); }

void ShopManager::awake() { becomeInstance(*this, Instance, false); }

void ShopManager::SetCount() {
    SEManager::uise(5);
    PlayerStatus::HaveMaseki += 1;
    GetRewordCount += 1;
    LastShowAd = World::current().clock().localDate();
    SaveLoad::MasekiSave();
    SaveLoad::ShopSave();
    if (Label* l = CountText.get()) l->setText(std::to_string(GetRewordCount) + "/" + std::to_string(kDailyFreeGems));
}

}  // namespace qb
