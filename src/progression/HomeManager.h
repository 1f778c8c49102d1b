#pragma once

#include "platform/Object.h"

namespace qb {

class HomeManager : public Component {
public:
    QB_COMPONENT(HomeManager)
    ~HomeManager() override;

    static Ref<HomeManager> instance;
    static bool ReviewReady;   // a store review request is due

    void awake() override;
};

}  // namespace qb
