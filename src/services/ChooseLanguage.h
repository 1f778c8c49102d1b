#pragma once

#include "platform/Object.h"

namespace qb {

class ChooseLanguage : public Component {
public:
    QB_COMPONENT(ChooseLanguage)

    static int Language;
};

}  // namespace qb
