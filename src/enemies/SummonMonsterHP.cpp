/*
 * Takes the stage's current enemy hit points at awake, fills the gauge to match and counts both
 * down under fire.
 */
#include "enemies/SummonMonsterHP.h"

#include <algorithm>

#include "effects/DeathEffectManager.h"

namespace qb {

void SummonMonsterHP::awake() {
    Alive = true;
    HP = game().figures.enemyHp;
    SetHPSlider();
}

void SummonMonsterHP::SetHPSlider() {
    if (Gauge* g = slider.get()) {
        g->maxValue = float(HP);
        g->value = float(HP);
    }
}

void SummonMonsterHP::Damage(int damage) {
    if (!Alive) return;
    // The floor of 0 keeps the gauge in range: 3 points hit for 5 show 0, not -2.
    HP = std::max(HP - damage, 0);
    if (Gauge* g = slider.get()) g->value = float(HP);
    if (HP > 0) return;
    // Cleared before the effect starts, so a further hit returns at the top.
    Alive = false;
    DeathEffectManager::EffectStart(object().position);
    object().destroy();
}

}  // namespace qb
