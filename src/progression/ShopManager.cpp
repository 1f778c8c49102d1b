#include "progression/ShopManager.h"

#include <string>

#include "heroes/HeroLevels.h"
#include "platform/World.h"
#include "state/SaveLoad.h"
#include "services/SoundEffects.h"
#include "state/SingleInstance.h"

namespace qb {



void ShopManager::awake() { becomeInstance(*this, false); }

void ShopManager::SetCount() {
    SoundEffects::uise(5);
    game().progress.gems += 1;
    game().progress.shop.freeGemsTaken += 1;
    game().progress.shop.freeGemDay = World::current().clock().localDate();
    SaveLoad::MasekiSave();
    SaveLoad::ShopSave();
    if (Label* l = CountText.get()) l->setText(std::to_string(game().progress.shop.freeGemsTaken) + "/" + std::to_string(kDailyFreeGems));
}

}  // namespace qb
