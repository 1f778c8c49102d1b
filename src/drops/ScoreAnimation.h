#pragma once
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// A score pop-up: grows in, stays, shrinks to nothing (free again for its pool) and parks.
class ScoreAnimation : public Component {
public:
    QB_COMPONENT(ScoreAnimation)

    Ref<Label> scoreText;

    static constexpr double kGrow = 0.5, kShow = 0.8, kShrink = 0.2;

    void StartAnimation(int num);

private:
    Sequence Animation(int num);
};

}  // namespace qb
