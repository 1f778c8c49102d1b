#include "heroes/HeroesFields.h"

#include "heroes/PlayerStatus.h"
#include "platform/Registry.h"

namespace qb {

void registerHeroesFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.add("PlayerStatus.FrontATK", PlayerStatus::FrontATK);
    f.add("PlayerStatus.FrontShotNum", PlayerStatus::FrontShotNum);
    f.add("PlayerStatus.FrontShotSpeed", PlayerStatus::FrontShotSpeed);
    f.add("PlayerStatus.BackATK", PlayerStatus::BackATK);
    f.add("PlayerStatus.BackShotNum", PlayerStatus::BackShotNum);
    f.add("PlayerStatus.BackShotSpeed", PlayerStatus::BackShotSpeed);
    f.add("PlayerStatus.PlayerLv", PlayerStatus::PlayerLv);
    f.add("PlayerStatus.PlayerEXP", PlayerStatus::PlayerEXP);
    f.add("PlayerStatus.NeedEXP", PlayerStatus::NeedEXP);
    f.add("PlayerStatus.PlayerAlive", PlayerStatus::PlayerAlive);
    f.add("PlayerStatus.Costume", PlayerStatus::Costume);
    f.add("PlayerStatus.CostumeLv", PlayerStatus::CostumeLv);
    f.add("PlayerStatus.CostumeFrontATK", PlayerStatus::CostumeFrontATK);
    f.add("PlayerStatus.CostumeBackATK", PlayerStatus::CostumeBackATK);
    f.add("PlayerStatus.Havecoin", PlayerStatus::Havecoin);
    f.add("PlayerStatus.HaveMaseki", PlayerStatus::HaveMaseki);
}

}  // namespace qb
