/*
 * Adds experience to a hero in the session, levels it up when the need is met, and passes the
 * result to its gauge, the GameManager and the sound.
 */
#include "heroes/PlayerStatus.h"
#include "state/GameSession.h"

#include "flow/GameManager.h"
#include "heroes/EXPGauge.h"
#include "services/SEManager.h"

namespace qb {


namespace {
EXPGauge* gaugeOf(int chara) {
    GameManager* gm = GameManager::instance.get();
    // Null is a normal answer: GetEXP then levels the hero without updating a gauge.
    if (!gm || chara < 0 || size_t(chara) >= gm->eXPGauges.size()) return nullptr;
    return gm->eXPGauges[size_t(chara)].get();
}
}  // namespace

void PlayerStatus::GetEXP(int chara, int exp) {
    const size_t h = size_t(chara);
    session(World::current()).heroes.exp[h] += exp;
    EXPGauge* gauge = gaugeOf(chara);
    if (session(World::current()).heroes.exp[h] >= session(World::current()).heroes.expToLevel[h]) {
        // The surplus carries over: 130 points against a need of 100 leave 30 toward the next
        // level.
        session(World::current()).heroes.exp[h] -= session(World::current()).heroes.expToLevel[h];
        session(World::current()).heroes.level[h] += 1;
        if (gauge) {
            gauge->ReflectGaugeMax(chara);
            gauge->SetLvText(session(World::current()).heroes.level[h]);
        }
        if (GameManager* gm = GameManager::instance.get()) gm->LvUPPoPShow(chara);
        SEManager::battlese(7);
    }
    if (gauge) gauge->SetGauge(session(World::current()).heroes.exp[h]);
}

}  // namespace qb
