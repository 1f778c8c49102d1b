#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"

namespace qb {

// The tutorial window. Whoever opens it sets TutorialType first: 0, 1 or 2.
class Tutorial : public GameComponent {
public:
    QB_COMPONENT_AS(Tutorial, Tutrial)

};

}  // namespace qb
