#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Recycler.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// An endless picture loop.
class ObjectAnimation : public GameComponent {
public:
    QB_COMPONENT(ObjectAnimation)

    RecycledVector<Sprite> AnimationSprite;
    Ref<Picture> images;          // the picture holder it changes
    float AnimationSpeed = 0.3f;  // seconds per picture

    void start() override;

private:
    Sequence Animation();
};

}  // namespace qb
