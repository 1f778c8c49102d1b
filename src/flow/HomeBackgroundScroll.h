#pragma once
#include "state/GameSession.h"

namespace qb {

// The home screen's background tile: it slides down as the battle's does, jumping back to the
// top once it has left the screen.
class HomeBackgroundScroll : public GameComponent {
public:
    QB_COMPONENT_AS(HomeBackgroundScroll, HomeBGSlide)
    void fixedUpdate() override;
};

}  // namespace qb
