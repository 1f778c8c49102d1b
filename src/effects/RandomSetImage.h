#pragma once
#include <vector>

#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// Shows one of its pictures, drawn from the world's seeded numbers as it is created, at twice the
// picture's size; its trigger box takes the size shown.
class RandomSetImage : public Component {
public:
    QB_COMPONENT(RandomSetImage)

    Ref<Picture> images;
    std::vector<Sprite> sprite;   // the pictures to choose from
    Ref<Trigger> boxCollider2D;

    void awake() override;
};

}  // namespace qb
