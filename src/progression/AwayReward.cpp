#include "progression/AwayReward.h"

#include "progression/BonusReward.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {



void AwayReward::awake() { becomeInstance(*this, false); }

std::string AwayReward::rewardText(int coins, bool doubled) {
    if (!doubled) return std::to_string(coins);
    return BonusReward::bonusText(2 * coins, coins);
}

void AwayReward::RewordQuitGet() {
    game().progress.away.doubled = true;
    SaveLoad::SaveKey("isGetReword");
    if (Label* l = getcointxt.get()) l->setText(rewardText(game().progress.away.amount, true));
    if (Object* m = Mask.get()) m->scale = {1, 1, 1};
}

}  // namespace qb
