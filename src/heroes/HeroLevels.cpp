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
    const size_t h = size_t(chara);
    session(World::current()).heroes.exp[h] += exp;
    ExpGauge* gauge = gaugeOf(chara);
    if (session(World::current()).heroes.exp[h] >= session(World::current()).heroes.expToLevel[h]) {
        session(World::current()).heroes.exp[h] -= session(World::current()).heroes.expToLevel[h];
        session(World::current()).heroes.level[h] += 1;
        if (gauge) {
            gauge->ReflectGaugeMax(chara);
            gauge->SetLvText(session(World::current()).heroes.level[h]);
        }
        session(World::current()).events.heroLeveled.emit(chara);
        SoundEffects::battlese(7);
    }
    if (gauge) gauge->SetGauge(session(World::current()).heroes.exp[h]);
}

}  // namespace qb
