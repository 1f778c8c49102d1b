/*
 * Sells upgrade levels for coins. Waking computes a price for each slot, and a sequence then
 * reveals the price labels one by one. A press goes through raise, which checks the stored price,
 * takes the coins, saves the level and the balance, and stores the price of the next level.
 */
#include "progression/StatusUpgrades.h"

#include <string>

#include "progression/HomeManager.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"

namespace qb {

namespace {
constexpr double kLabelStep = 0.05;
}

int StatusUpgrades::cap(int line) { return line % 3 == 2 ? MaxATKNumLv : MaxLv; }

int StatusUpgrades::price(int line, int level) {
    // This guard also keeps the table index below within 0 to 3, as shot counts are priced only at
    // levels 1 to 4.
    if (level >= cap(line) || level < 1) return 0;
    switch (line % 3) {
        // Attack costs 50 at level 1, 100 at level 2 and 4950 at level 99, the last step before
        // the cap.
        case 0: return NeedCoinBase[0] + 50 * level - 50;
        case 1: return NeedCoinBase[1] + 40 * level - 40;
        default: return NeedAtkNumCoin[size_t(level - 1)];
    }
}

const char* StatusUpgrades::saveKey(int line) {
    static constexpr const char* keys[kLines] = {"FrontATK", "FrontShotSpeed", "FrontShotNum",
                                                 "BackATK",  "BackShotSpeed",  "BackShotNum"};
    return keys[line];
}

// Returns the session's own vector, indexed by hero, so raise changes the real level through it.
std::vector<int>& StatusUpgrades::levels(GameSession& s, int line) {
    Progress& p = s.progress;
    std::vector<int>* lines[kLines] = {&p.frontAttack, &p.frontSpeed, &p.frontShots,
                                       &p.backAttack,  &p.backSpeed,  &p.backShots};
    return *lines[line];
}

// The prices are in place before the first press can arrive; only their labels appear one by one.
void StatusUpgrades::awake() {
    game().progress.upgradePrices.assign(kSlots, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int level = levels(game(), slot % kLines)[size_t(slot / kLines)];
        game().progress.upgradePrices[size_t(slot)] = price(slot % kLines, level);
        if (Label* l = LvText[size_t(slot)].get()) l->setText("Lv" + std::to_string(level));
        if (Label* l = NeedMoneyText[size_t(slot)].get()) l->setText("");
    }
    startSequence("SetStart", SetStart());
}

Sequence StatusUpgrades::SetStart() {
    for (int hero = 0; hero < 2; ++hero) {
        co_await wait(kLabelStep);
        co_await wait(kLabelStep);
        for (int line = 0; line < kLines; ++line) {
            showPrice(hero * kLines + line);
            co_await wait(kLabelStep);
        }
    }
}

void StatusUpgrades::showPrice(int slot) {
    Label* l = NeedMoneyText[size_t(slot)].get();
    if (!l) return;
    const int level = levels(game(), slot % kLines)[size_t(slot / kLines)];
    if (level >= cap(slot % kLines)) l->setText("------");
    else l->setNumber(game().progress.upgradePrices[size_t(slot)]);
}

void StatusUpgrades::raise(int hero, int line) {
    if (hero != 0 && hero != 1) return;
    const int slot = hero * kLines + line;
    std::vector<int>& lv = levels(game(), line);
    // A reference into the stored prices, so the assignment further down updates the slot. The
    // coins must be taken before that, while it still holds the old price.
    int& price = game().progress.upgradePrices[size_t(slot)];
    if (lv[size_t(hero)] >= cap(line) || price <= 0 || game().progress.coins < price) return;
    lv[size_t(hero)] += 1;
    game().progress.coins -= price;
    if (HomeManager* home = world().instance<HomeManager>()) home->SetCoinText();
    if (Label* l = LvText[size_t(slot)].get()) l->setText("Lv" + std::to_string(lv[size_t(hero)]));
    SaveLoad::SaveKey(saveKey(line));
    SaveLoad::CoinSave();
    // The local `price` hides the function of that name, hence the class prefix.
    price = StatusUpgrades::price(line, lv[size_t(hero)]);
    showPrice(slot);
    SoundEffects::uise(6);
}

}  // namespace qb
