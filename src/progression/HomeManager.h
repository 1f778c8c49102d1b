#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"

namespace qb {

class HomeManager : public GameComponent {
public:
    QB_COMPONENT(HomeManager)
    ~HomeManager() override;

    static Ref<HomeManager> instance;

    void awake() override;
};

}  // namespace qb
