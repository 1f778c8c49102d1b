#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Recycler.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// The four-picture explosion where a monster dies; parks itself when done.
class DeathEffect : public GameComponent {
public:
    QB_COMPONENT(DeathEffect)

    RecycledVector<Sprite> SetSprite;   // the first four frames are shown
    Ref<Picture> images;             // where they are shown

    static constexpr int kFrames = 4;
    static constexpr double kFrameTime = 0.1;

    void StartEffect();

private:
    Sequence StartMove();
};

}  // namespace qb
