#pragma once

#include "platform/Object.h"

namespace qb {

class HomeManager : public Component {
public:
    QB_COMPONENT(HomeManager)

    static bool ReviewReady;
};

}  // namespace qb
