/*
 * Adds experience to a hero in the session and, when the bar fills, raises its level, emits
 * heroLeveled and refreshes the hero's gauge if there is one.
 */
#include "heroes/HeroLevels.h"
#include "state/GameSession.h"

#include "heroes/ExpGauge.h"
#include "services/SoundEffects.h"

namespace qb {


namespace {
ExpGauge* gaugeOf(int chara) {
    const auto& gauges = session(World::current()).battle.expGauges;
    if (chara < 0 || size_t(chara) >= gauges.size() || !gauges[size_t(chara)]) return nullptr;
    return gauges[size_t(chara)]->get<ExpGauge>();
}
}  // namespace

void HeroLevels::GetEXP(int chara, int exp) {
    GameSession& s = session(World::current());
    const size_t h = size_t(chara);
    s.heroes.exp[h] += exp;
    ExpGauge* gauge = gaugeOf(chara);
    // A single `if`, so one level per call: 250 points against a need of 100 leave 150 for a later
    // call.
    if (s.heroes.exp[h] >= s.heroes.expToLevel[h]) {
        s.heroes.exp[h] -= s.heroes.expToLevel[h];
        s.heroes.level[h] += 1;
        if (gauge) {
            gauge->ReflectGaugeMax(chara);
            gauge->SetLvText(s.heroes.level[h]);
        }
        s.events.heroLeveled.emit(chara);
        SoundEffects::battlese(7);
    }
    if (gauge) gauge->SetGauge(s.heroes.exp[h]);
}

}  // namespace qb
