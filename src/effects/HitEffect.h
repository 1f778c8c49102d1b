#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Recycler.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// The two-picture spark where a hero bullet hits; parks itself when done.
class HitEffect : public GameComponent {
public:
    QB_COMPONENT(HitEffect)

    RecycledVector<Sprite> images;   // the spark's two frames
    Ref<Picture> image;           // where they are shown

    void StartEffect();

private:
    Sequence play();
    void show(size_t frame);
};

}  // namespace qb
