#include "stages/StageManager.h"

#include "stages/StageSummoner.h"
#include "state/SingleInstance.h"

namespace qb {



void StageManager::start() {
    game().battle.monsters.clear();
    if (!becomeInstance(*this, false)) return;
}

StageSummoner* StageManager::script(int stage) const {
    switch (stage) {
        case 0: return stageSummon0.get();
        case 1: return stageSummon1.get();
        case 2: return stageSummon2.get();
        case 3: return stageSummon3.get();
        default: return nullptr;
    }
}

void StageManager::SummonStart() {
    if (StageSummoner* s = script(game().run.stage)) s->StartSummon();
}

void StageManager::StartSetScoreCoinHP(int s) {
    session(World::current()).figures.enemyHp = session(World::current()).figures.baseEnemyHp[size_t(s)];
    session(World::current()).figures.enemyCoin = session(World::current()).figures.baseEnemyCoin[size_t(s)];
    session(World::current()).figures.enemyScore = session(World::current()).figures.baseEnemyScore;
    session(World::current()).figures.enemyExp = session(World::current()).figures.baseEnemyExp;
    session(World::current()).figures.bossHp = session(World::current()).figures.baseBossHp[size_t(s)];
    session(World::current()).figures.bossCoin = session(World::current()).figures.baseBossCoin[size_t(s)];
    session(World::current()).figures.bossScore = session(World::current()).figures.baseBossScore;
    session(World::current()).figures.bossExp = session(World::current()).figures.baseBossExp;
}

void StageManager::CicleSetScoreCoinHP(int num) { session(World::current()).figures.enemyHp += num * (session(World::current()).run.stage + 1); }

void StageManager::BossSetScoreCoinHP(int s) {
    session(World::current()).figures.bossHp += session(World::current()).figures.baseBossHp[size_t(s)];
    session(World::current()).figures.bossScore += session(World::current()).figures.baseBossScore;
    session(World::current()).figures.enemyScore += session(World::current()).figures.baseEnemyScore;
}

}  // namespace qb
