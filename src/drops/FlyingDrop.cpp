/*
 * Runs a drop's cycle of falling, flying and parking, with Get set for the flight so that the fall
 * stops until park clears it.
 */
#include "drops/FlyingDrop.h"

#include "platform/World.h"

namespace qb {

void FlyingDrop::fixedUpdate() {
    if (!Get && DropFall::step(object(), UnderLine)) game().battle.parked(object());
}

void FlyingDrop::TotchCollision(int num) {
    const auto& markers = game().battle.heroMarkers;
    // With no marker for num the drop is not taken and goes on falling.
    Object* marker = num >= 0 && size_t(num) < markers.size() ? markers[size_t(num)].get() : nullptr;
    if (!marker) return;
    Get = true;
    Object& o = object();
    o.setParent(marker, true);
    Tweens& tweens = world().tweens();
    tweens.scaleTo(o, flightScale(), kFlight).ease(Ease::Linear);
    tweens.move(o, {0, 0, 0}, kFlight).ease(Ease::Linear).onComplete([self = Ref<FlyingDrop>(this)] {
        if (FlyingDrop* d = self.get()) d->GetCoin();
    });
}

void FlyingDrop::park() {
    Object& o = object();
    if (Object* canvas = game().battle.canvas.get()) o.setParent(canvas);
    o.position = DropFall::kPark;
    // Undoes the flight's scaling; an experience orb arrives at scale 0.
    o.scale = {1, 1, 1};
    Get = false;
    game().battle.parked(o);
}

}  // namespace qb
