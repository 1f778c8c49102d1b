#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"

namespace qb {

class HomeManager : public GameComponent {
public:
    QB_COMPONENT(HomeManager)


    void awake() override;
};

}  // namespace qb
