#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

// A button that moves a little right and down while it is held, and back when it is let go. It
// answers its own button's press and release.
class PushButtonAnime : public Component {
public:
    QB_COMPONENT(PushButtonAnime)
    static constexpr Vec3 kPush{5, -5, 0};

    Vec3 posi;   // the rest position, taken at the first press

    void awake() override;
    void OnButton();
    void OutButton();

private:
    // A button resting at the origin would take its pushed place for its rest at a second press.
    bool recorded_ = false;
};

}  // namespace qb
