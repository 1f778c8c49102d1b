/*
 * Grants the doubling bonus on the away reward: the state is marked and a key saved first, then
 * the label and mask are updated where they exist.
 */
#include "progression/QuitReword.h"

#include "progression/AdsReword.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {



void QuitReword::awake() { becomeInstance(*this, false); }

std::string QuitReword::rewardText(int coins, bool doubled) {
    if (!doubled) return std::to_string(coins);
    return AdsReword::bonusText(2 * coins, coins);
}

void QuitReword::RewordQuitGet() {
    game().progress.away.doubled = true;
    SaveLoad::SaveKey("isGetReword");
    if (Label* l = getcointxt.get()) l->setText(rewardText(game().progress.away.amount, true));
    if (Object* m = Mask.get()) m->scale = {1, 1, 1};
}

}  // namespace qb
