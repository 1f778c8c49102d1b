#include "heroes/PlayerStatus.h"

#include "flow/GameManager.h"
#include "heroes/EXPGauge.h"
#include "services/SEManager.h"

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

namespace {
EXPGauge* gaugeOf(int chara) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || chara < 0 || size_t(chara) >= gm->eXPGauges.size()) return nullptr;
    return gm->eXPGauges[size_t(chara)].get();
}
}  // namespace

void PlayerStatus::GetEXP(int chara, int exp) {
    const size_t h = size_t(chara);
    PlayerEXP[h] += exp;
    EXPGauge* gauge = gaugeOf(chara);
    if (PlayerEXP[h] >= NeedEXP[h]) {
        PlayerEXP[h] -= NeedEXP[h];
        PlayerLv[h] += 1;
        if (gauge) {
            gauge->ReflectGaugeMax(chara);
            gauge->SetLvText(PlayerLv[h]);
        }
        if (GameManager* gm = GameManager::instance.get()) gm->LvUPPoPShow(chara);
        SEManager::battlese(7);
    }
    if (gauge) gauge->SetGauge(PlayerEXP[h]);
}

}  // namespace qb
