#include "heroes/ExpGauge.h"

#include <algorithm>
#include <string>

#include "heroes/HeroLevels.h"

namespace qb {

// Like any gauge, the value stops at its maximum: stored experience beyond a level shows full.
void ExpGauge::SetGauge(int exp) {
    if (Gauge* g = slider.get()) g->value = std::clamp(float(exp), 0.0f, g->maxValue);
}

void ExpGauge::ReflectGaugeMax(int num) {
    if (Gauge* g = slider.get()) g->maxValue = float(game().heroes.expToLevel[size_t(num)]);
}

void ExpGauge::SetLvText(int num) {
    if (Label* l = LvText.get()) l->setText("Lv." + std::to_string(num));
}

}  // namespace qb
