#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

class ChooseLanguage : public Component {
public:
    QB_COMPONENT(ChooseLanguage)

    static int Language;                          // index of the chosen language button, 0 or 1
    static std::array<Vec3, 2> CursorPosition;    // marker over button 0 and button 1
};

}  // namespace qb
