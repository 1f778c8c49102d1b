/*
 * Empties the battle's monster list at the start and passes SummonStart on to the script of the
 * run's stage; a stage without a script starts nothing.
 */
#include "stages/StageManager.h"

#include "stages/StageSummoner.h"
#include "state/SingleInstance.h"

namespace qb {



void StageManager::start() {
    // Done before the instance check, so a further copy clears the list too.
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

}  // namespace qb
