#pragma once
#include <vector>

namespace qb {

// The one record of both heroes (index 0 and 1) and the wallet.
class HeroLevels {
public:

    // In-run levelling: experience toward the next level; at most one level per call.
    static void GetEXP(int chara, int exp);
};

}  // namespace qb
