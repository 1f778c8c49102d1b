#pragma once
#include <vector>

namespace qb {

// The one record of both heroes (index 0 and 1) and the wallet.
class PlayerStatus {
public:
    static std::vector<int> FrontATK;
    static std::vector<int> FrontShotNum;
    static std::vector<int> FrontShotSpeed;
    static std::vector<int> BackATK;
    static std::vector<int> BackShotNum;
    static std::vector<int> BackShotSpeed;
    static std::vector<int> PlayerLv;
    static std::vector<int> PlayerEXP;
    static std::vector<int> NeedEXP;
    static std::vector<bool> PlayerAlive;
    static std::vector<int> Costume;
    static std::vector<int> CostumeLv;   // index 4 * hero + costume; 0 = not owned
    static std::vector<int> CostumeFrontATK;
    static std::vector<int> CostumeBackATK;
    static int Havecoin;
    static int HaveMaseki;

    // In-run levelling: experience toward the next level; at most one level per call.
    static void GetEXP(int chara, int exp);
};

}  // namespace qb
