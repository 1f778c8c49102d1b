/*
 * Sets a run's monster and boss figures from the per-stage base tables, then raises them in place,
 * so startStage must come first.
 */
#include "state/StageFigures.h"

#include <cstddef>

namespace qb {

void StageFigures::startStage(int s) {
    const std::size_t i = std::size_t(s);
    enemyHp = baseEnemyHp[i];
    enemyCoin = baseEnemyCoin[i];
    enemyScore = baseEnemyScore;
    enemyExp = baseEnemyExp;
    bossHp = baseBossHp[i];
    bossCoin = baseBossCoin[i];
    bossScore = baseBossScore;
    bossExp = baseBossExp;
}

void StageFigures::raiseEnemyHp(int steps, int stage) { enemyHp += steps * (stage + 1); }

// Growth is linear: at stage index 0 bossHp goes 350, 700, 1050.
void StageFigures::raiseBoss(int s) {
    bossHp += baseBossHp[std::size_t(s)];
    bossScore += baseBossScore;
    enemyScore += baseEnemyScore;
}

}  // namespace qb
