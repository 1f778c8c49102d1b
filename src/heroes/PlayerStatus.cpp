#include "heroes/PlayerStatus.h"

namespace qb {

std::vector<int> PlayerStatus::FrontATK{1, 1};
std::vector<int> PlayerStatus::FrontShotNum{1, 1};
std::vector<int> PlayerStatus::FrontShotSpeed{1, 1};
std::vector<int> PlayerStatus::BackATK{1, 1};
std::vector<int> PlayerStatus::BackShotNum{1, 1};
std::vector<int> PlayerStatus::BackShotSpeed{1, 1};
std::vector<int> PlayerStatus::PlayerLv{1, 1};
std::vector<int> PlayerStatus::PlayerEXP{0, 0};
std::vector<int> PlayerStatus::NeedEXP{15, 15};
std::vector<bool> PlayerStatus::PlayerAlive{true, true};
std::vector<int> PlayerStatus::Costume{0, 0};
std::vector<int> PlayerStatus::CostumeLv(8, 0);
std::vector<int> PlayerStatus::CostumeFrontATK{0, 0};
std::vector<int> PlayerStatus::CostumeBackATK{0, 0};
int PlayerStatus::Havecoin = 0;
int PlayerStatus::HaveMaseki = 0;

}  // namespace qb
