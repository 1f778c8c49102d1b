#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

// A hero's experience gauge in the battle corner, with its level label.
class ExpGauge : public GameComponent {
public:
    QB_COMPONENT_AS(ExpGauge, EXPGauge)

    Ref<Gauge> slider;
    Ref<Label> LvText;

    void SetGauge(int exp);
    void ReflectGaugeMax(int num);   // num: hero index
    void SetLvText(int num);         // num: level
};

}  // namespace qb
