#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

class PauseWindow : public Component {
public:
    QB_COMPONENT(PauseWindow)

    static int Buttonposi;
    static std::array<Vec3, 2> ButtonPosition;
    static std::array<Vec3, 2> CursorPosition;
};

}  // namespace qb
