/*
 * Sets the exchange rates from the best run when the shop wakes, then trades gems for coins and
 * hands out free gems. A free gem takes two steps: GetRewordMaseki checks the daily limit and
 * starts the bonus, and SetCount later books the gem.
 */
#include "progression/ShopManager.h"

#include <string>

#include "platform/World.h"
#include "progression/BonusReward.h"
#include "progression/HomeManager.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {

void ShopManager::awake() {
    ShopState& shop = game().progress.shop;
    const int best = game().progress.bestRunCoins;
    shop.coinsPerGem = best / 2;
    // Ten gems pay 5.5 times the best run, cut to a whole number: a best of 101 gives 50 coins for
    // one gem and 555 for ten.
    shop.coinsPerTenGems = int(double(best) * 5.5);
    if (Label* l = ExchangeCoinText.get()) l->setNumber(shop.coinsPerGem);
    if (Label* l = ExchangeCoin10Text.get()) l->setNumber(shop.coinsPerTenGems);
    // Only an earlier day clears the count; the day itself moves on when SetCount books a gem.
    if (shop.freeGemDay < world().clock().localDate()) {
        shop.freeGemsTaken = 0;
        SaveLoad::ShopSave();
    }
    showCount();
    becomeInstance(*this, false);
}

void ShopManager::showCount() {
    if (Label* l = CountText.get())
        l->setText(std::to_string(game().progress.shop.freeGemsTaken) + "/" + std::to_string(kDailyFreeGems));
}

void ShopManager::exchange(int gems, int coins) {
    // Too few gems leaves balances, labels and saves unchanged.
    if (game().progress.gems < gems) return;
    game().progress.gems -= gems;
    game().progress.coins += coins;
    if (HomeManager* home = world().instance<HomeManager>()) {
        home->SetCoinText();
        home->SetMasekiText();
    }
    SaveLoad::CoinSave();
    SaveLoad::MasekiSave();
    SoundEffects::uise(4);
}

void ShopManager::GetRewordMaseki() {
    if (game().progress.shop.freeGemsTaken >= kDailyFreeGems) return;
    game().windows.bonusKind = BonusReward::kShopGem;
    BonusReward::ShowRewardResult();
}

void ShopManager::SetCount() {
    SoundEffects::uise(5);
    game().progress.gems += 1;
    game().progress.shop.freeGemsTaken += 1;
    game().progress.shop.freeGemDay = world().clock().localDate();
    SaveLoad::MasekiSave();
    SaveLoad::ShopSave();
    showCount();
    if (HomeManager* home = world().instance<HomeManager>()) home->SetMasekiText();
}

}  // namespace qb
