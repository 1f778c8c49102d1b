#include "drops/ScorePopup.h"

#include <string>

#include "drops/DropFall.h"
#include "platform/World.h"

namespace qb {

// A pop-up is reused only once it has shrunk to nothing, so a restart never cuts a visible one
// short; stopping the old run keeps its last step from parking the new one.
void ScorePopup::StartAnimation(int num) {
    stopSequence("Animation");
    world().tweens().stopAllOn(object());
    startSequence("Animation", Animation(num));
}

bool ScorePopup::isFree() const {
    return object().scale == Vec3{0, 0, 0} && !sequenceRunning("Animation");
}

Sequence ScorePopup::Animation(int num) {
    Object& o = object();
    Tweens& tweens = world().tweens();
    if (Label* l = scoreText.get()) l->setText("+" + std::to_string(num));
    o.scale = {0, 0, 0};
    tweens.scaleTo(o, {1, 1, 1}, kGrow);
    co_await wait(kShow);
    tweens.scaleTo(o, {0, 0, 0}, kShrink);
    co_await wait(kShrink);
    o.position = DropFall::kPark;
    game().battle.parked(o);
}

}  // namespace qb
