#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Recycler.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// The charge animation of hero 1's magic bolt: the frames once, then the last three looping for
// as long as the bolt lives.
class ChargedBoltEffect : public GameComponent {
public:
    QB_COMPONENT_AS(ChargedBoltEffect, Player1BackEffect)

    RecycledVector<Sprite> AnimationSprite;   // at least five frames
    Ref<Picture> images;
    float AnimationSpeed = 0.05f;          // seconds per frame

    static constexpr size_t kLoopFrom = 2, kLoopTo = 4;

    void start() override;
    void StartAnimation();

private:
    Sequence Animation();
    void show(size_t frame);
};

}  // namespace qb
