#pragma once
#include <string>

namespace qb {

// The one routing of the game's three bonus buttons: each stores its kind, then asks for the
// grant, which is paid at once.
class BonusReward {
public:
    BonusReward() = delete;

    static constexpr int kResultBonus = 0;   // the result window's bonus: the run's coins again and a gem
    static constexpr int kShopGem = 1;       // the shop's free gem
    static constexpr int kAwayDouble = 2;    // the away reward doubled


    static void ShowRewardResult();   // any other kind grants nothing

    // How a granted bonus reads: "240<color=#00ff00>(+120)</color>", the total with the bonus
    // part in green.
    static std::string bonusText(int total, int bonus);
};

}  // namespace qb
