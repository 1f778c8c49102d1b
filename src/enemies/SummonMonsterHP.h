#pragma once
#include "state/Damageable.h"
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

// Health of a monster a boss summons: it dies without score, drops or count.
class SummonMonsterHP : public GameComponent, public Damageable {
public:
    QB_COMPONENT(SummonMonsterHP)

    int HP = 0;
    Ref<Gauge> slider;
    bool Alive = true;

    void awake() override;
    void SetHPSlider();
    void Damage(int damage) override;
};

}  // namespace qb
