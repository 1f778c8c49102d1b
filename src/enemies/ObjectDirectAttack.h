#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

// A field object whose touch harms the front hero; the object itself is not affected.
class ObjectDirectAttack : public GameComponent {
public:
    QB_COMPONENT(ObjectDirectAttack)

    void onTrigger(Object& other) override;
};

}  // namespace qb
