#pragma once

#include "platform/Object.h"

namespace qb {

class TitleManager : public Component {
public:
    QB_COMPONENT(TitleManager)

    static bool FirstLogin;
};

}  // namespace qb
