/*
 * Buys, wears and levels the costumes of the hero picked by Charanum, with all state in the saved
 * progress. Level 0 means not owned: GetCostume raises it to 1, after which LvUP and PushSetChara
 * accept the costume. Each of these actions checks its conditions first and returns without change
 * or sound if one fails, then updates progress, saves and redraws.
 */
#include "progression/CostumePanel.h"

#include <string>

#include "heroes/HeroAnimation.h"
#include "progression/HomeManager.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"

namespace qb {

int& CostumePanel::level(int num) const {
    // Levels of all heroes share one flat array, kCostumes per hero: hero 1 with costume 2 is
    // entry 1 * 4 + 2 = 6. The reference lets callers assign the level; num must already be in
    // range.
    return game().progress.costumeLevels[size_t(Charanum * kCostumes + num)];
}

void CostumePanel::awake() {
    setShown(ObjRef(object()), false);
    // Has to come before the lookups below, which use Charanum as an index.
    if (Charanum != 0 && Charanum != 1) Charanum = 0;
    const int worn = game().progress.costume[size_t(Charanum)];
    if (Object* c = Cursor.get()) c->position = CursorPosition[size_t(worn)];
    for (int c = 0; c < kCostumes; ++c) refresh(c);
    showPortrait(worn);
}

// The level, the price of the next one, the bonus and the lock of costume `num`.
void CostumePanel::refresh(int num) {
    const int lv = level(num);
    const size_t i = size_t(num);
    // Costume 0 is not for sale, so its lock is left alone.
    if (num > 0) setShown(Mask[i], lv == 0);
    if (Label* l = Lvtext[i].get()) l->setText("Lv" + std::to_string(lv));
    if (Label* l = needtext[i].get()) {
        // The price grows with the current level: at level 4, costume 0 costs 300 * 4 = 1200 coins
        // and the others 4 gems.
        if (lv >= CostumeMaxLv) l->setText("----");
        else l->setNumber(LvUpCost[num == 0 ? 0 : 1] * lv);
    }
    if (Label* l = AtkText[i].get()) l->setText("+" + std::to_string(lv));
    if (num > 0)
        if (Label* l = MAtkText[i].get()) l->setText("+" + std::to_string(lv));
}

void CostumePanel::showPortrait(int num) {
    Picture* p = StandImage.get();
    // A negative num becomes a huge size_t, so this one test rejects both ends.
    if (!p || size_t(num) >= StandImages.size()) return;
    p->show(StandImages[size_t(num)]);
    p->size = p->size * 2;
}

void CostumePanel::OpenCostume() {
    setShown(ObjRef(object()), true);
    SoundEffects::uise(3);
}

void CostumePanel::CloseCostume() {
    setShown(ObjRef(object()), false);
    SoundEffects::uise(2);
}

void CostumePanel::GetCostume(int num) {
    if (num < 1 || num >= kCostumes || level(num) != 0) return;
    if (game().progress.gems < kPrice) return;
    game().progress.gems -= kPrice;
    level(num) = 1;
    SaveLoad::MasekiSave();
    SaveLoad::SaveKey("CostumeLv");
    if (HomeManager* home = world().instance<HomeManager>()) home->SetMasekiText();
    refresh(num);
    SoundEffects::uise(7);
}

void CostumePanel::PushSetChara(int num) {
    if (num < 0 || num >= kCostumes || level(num) == 0) return;
    game().progress.costume[size_t(Charanum)] = num;
    SaveLoad::SaveKey("Costume");
    // ChangeChara is given no costume number, so the choice is stored before the call.
    if (HeroAnimation* a = playerAnimation.get()) a->ChangeChara();
    if (Object* c = Cursor.get()) c->position = CursorPosition[size_t(num)];
    showPortrait(num);
    SoundEffects::uise(3);
}

void CostumePanel::LvUP(int num) {
    if (num < 0 || num >= kCostumes) return;
    const int lv = level(num);
    // An unowned costume must be bought first. Going from level 1 to 10 costs 300 * (1 + ... + 9)
    // = 13,500 coins, or 45 gems.
    if (lv == 0 || lv >= CostumeMaxLv) return;
    HomeManager* home = world().instance<HomeManager>();
    if (num == 0) {
        const int price = LvUpCost[0] * lv;
        if (game().progress.coins < price) return;
        game().progress.coins -= price;
        SaveLoad::CoinSave();
        if (home) home->SetCoinText();
    } else {
        const int price = LvUpCost[1] * lv;
        if (game().progress.gems < price) return;
        game().progress.gems -= price;
        SaveLoad::MasekiSave();
        if (home) home->SetMasekiText();
    }
    level(num) = lv + 1;
    SaveLoad::SaveKey("CostumeLv");
    refresh(num);
    SoundEffects::uise(6);
}

}  // namespace qb
