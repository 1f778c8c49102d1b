#pragma once
#include <vector>

namespace qb {

// What each new monster and boss of the running stage is worth; the base tables are per stage
// index and the figures grow with every wave and cycle.
struct StageFigures {
    int enemyHp = 0, enemyScore = 0, enemyCoin = 0, enemyExp = 0;
    int bossHp = 0, bossScore = 0, bossCoin = 0, bossExp = 0;
    std::vector<int> baseEnemyHp{2, 15, 30, 50};
    int baseEnemyScore = 1;
    std::vector<int> baseEnemyCoin{1, 2, 3, 4};
    int baseEnemyExp = 1;
    std::vector<int> baseBossHp{350, 1200, 2000, 3500};
    int baseBossScore = 50;
    std::vector<int> baseBossCoin{5, 10, 15, 20};
    int baseBossExp = 2;

    void startStage(int stage);                  // a run's first figures from the base tables
    void raiseEnemyHp(int steps, int stage);     // each wave: steps * (stage index + 1)
    void raiseBoss(int stage);                   // each boss defeat
};

}  // namespace qb
