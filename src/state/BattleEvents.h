#pragma once
#include "platform/Signal.h"

namespace qb {

// What happens in a battle that the layers above want to hear of.
struct BattleEvents {
    Signal<int> heroLeveled;      // hero index
    Signal<> bothHeroesFell;      // the run is over
    Signal<int> coinsCollected;   // amount
    Signal<int> gemsCollected;
    Signal<int> scored;           // a defeated enemy's score
    Signal<> bossDefeated;
};

}  // namespace qb
