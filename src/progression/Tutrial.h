#pragma once

#include "platform/Object.h"

namespace qb {

// The tutorial window. Whoever opens it sets TutorialType first: 0, 1 or 2.
class Tutrial : public Component {
public:
    QB_COMPONENT(Tutrial)

    static int TutorialType;
    static int nowNum;   // current page
};

}  // namespace qb
