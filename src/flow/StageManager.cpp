/*
 * Holds the current enemy and boss figures and starts the script of the current stage.
 * StartSetScoreCoinHP copies the base values, and the two other setters add to them, so it has to
 * run first. The figures are static and keep their values until the next such call.
 */
#include "flow/StageManager.h"

#include "flow/GameManager.h"
#include "stages/StageSummon.h"

namespace qb {

Ref<StageManager> StageManager::instance;
std::vector<ObjRef> StageManager::MonsterList;
int StageManager::enemyHP = 0;
int StageManager::enemyScore = 0;
int StageManager::enemyCoin = 0;
int StageManager::enemyEXP = 0;
int StageManager::bossHP = 0;
int StageManager::bossScore = 0;
int StageManager::bossCoin = 0;
int StageManager::bossEXP = 0;
std::vector<int> StageManager::BaseEnemyHP{2, 15, 30, 50};
int StageManager::BaseEnemyScore = 1;
std::vector<int> StageManager::BaseEnemyCoin{1, 2, 3, 4};
int StageManager::BaseEnemyEXP = 1;
std::vector<int> StageManager::BaseBossyHP{350, 1200, 2000, 3500};
int StageManager::BaseBossScore = 50;
std::vector<int> StageManager::BaseBossyCoin{5, 10, 15, 20};
int StageManager::BaseBossyEXP = 2;

// A handle outlives its world: left set, it could match an object of the next world.
StageManager::~StageManager() {
    if (!instance.alive() || instance.get() == this) instance = {};
}

void StageManager::start() {
    MonsterList.clear();
    if (instance.alive() && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = Ref<StageManager>(this);
}

StageSummon* StageManager::script(int stage) const {
    switch (stage) {
        case 0: return stageSummon0.get();
        case 1: return stageSummon1.get();
        case 2: return stageSummon2.get();
        case 3: return stageSummon3.get();
        default: return nullptr;
    }
}

void StageManager::SummonStart() {
    if (StageSummon* s = script(GameManager::StageNum)) s->StartSummon();
}

// s must be 0 to 3, as each table has four entries and the index is not checked.
void StageManager::StartSetScoreCoinHP(int s) {
    enemyHP = BaseEnemyHP[size_t(s)];
    enemyCoin = BaseEnemyCoin[size_t(s)];
    enemyScore = BaseEnemyScore;
    enemyEXP = BaseEnemyEXP;
    bossHP = BaseBossyHP[size_t(s)];
    bossCoin = BaseBossyCoin[size_t(s)];
    bossScore = BaseBossScore;
    bossEXP = BaseBossyEXP;
}

// Later stages grow faster: on stage index 1, num 5 adds 5 * 2 = 10, taking 15 to 25.
void StageManager::CicleSetScoreCoinHP(int num) { enemyHP += num * (GameManager::StageNum + 1); }

// Adds one more base share: on stage 0, boss health goes from 350 to 700 and enemy score from 1 to
// 2. Coins and experience stay.
void StageManager::BossSetScoreCoinHP(int s) {
    bossHP += BaseBossyHP[size_t(s)];
    bossScore += BaseBossScore;
    enemyScore += BaseEnemyScore;
}

}  // namespace qb
