#pragma once
#include "enemies/TreasureChest.h"

namespace qb {

// A chest that stays where it is placed (or where its own mover takes it).
class ObjectMove : public TreasureChest {
public:
    QB_COMPONENT(ObjectMove)

    void awake() override;
};

}  // namespace qb
