#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// A score pop-up: grows in, stays, shrinks to nothing (free again for its pool) and parks.
class ScorePopup : public GameComponent {
public:
    QB_COMPONENT_AS(ScorePopup, ScoreAnimation)

    Ref<Label> scoreText;

    static constexpr double kGrow = 0.5, kShow = 0.8, kShrink = 0.2;

    void StartAnimation(int num);
    // Shrunk to nothing and done. A pop-up just started also stands at scale 0 for the rest of its
    // first frame; it is not free, so a burst of kills shows one pop-up each.
    bool isFree() const;

private:
    Sequence Animation(int num);
};

}  // namespace qb
