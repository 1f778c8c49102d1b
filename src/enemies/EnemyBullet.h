#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

// A monster's or boss's bullet. Never pooled: it is destroyed once it has crossed the line
// below the heroes, or when it fells the front hero.
class EnemyBullet : public GameComponent {
public:
    QB_COMPONENT(EnemyBullet)

    static constexpr float kBottomLine = -1300;   // at or below: gone

    void update() override;
    void onTrigger(Object& other) override;
};

}  // namespace qb
