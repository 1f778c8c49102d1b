#include "heroes/HeroMovement.h"

#include "heroes/HeroLevels.h"
#include "platform/World.h"

namespace qb {

void HeroMovement::update() {
    if (game().run.state != GameState::Pause && game().heroes.alive[size_t(Charanum)]) PlayerControl();
}

// The pointer in the hero's parent units (the battle canvas), so displacements add to positions.
Vec3 HeroMovement::pointerPoint() const {
    Vec2 p = world().input().pointer().position;
    if (Object* parent = object().parent()) p = parent->toLocal(p);
    return {p.x, p.y, 0};
}

void HeroMovement::PlayerControl() {
    const Pointer& pointer = world().input().pointer();
    Object& hero = object();
    if (pointer.pressed) {
        playerPos = hero.position;
        mousePos = pointerPoint();
    }
    if (pointer.down) {
        const Vec3 target = playerPos + (pointerPoint() - mousePos);
        hero.position = {withinLimits(target.x), hero.position.y, target.z};
    } else if (float steer = world().input().steering(); steer != 0) {
        hero.position.x = withinLimits(hero.position.x + steer * kSteerSpeed * float(world().realDeltaTime()));
    }
    if (pointer.released) {
        playerPos = {};
        mousePos = {};
    }
}

float HeroMovement::withinLimits(float x) const {
    if (x >= 0 && x >= LimitMoveRight.x) x = LimitMoveRight.x;
    if (x <= -1 && x <= LimitMoveLeft.x) x = LimitMoveLeft.x;
    return x;
}

void HeroMovement::fixedUpdate() {
    // A new run clears the last run's falls only after its first wait; until the run starts the
    // heroes keep their rows instead of sinking for the fallen of the run before.
    if (game().run.state == GameState::Wait) return;
    Object& hero = object();
    if (!game().heroes.alive[size_t(Charanum)] && hero.position.y > kSinkFloor) hero.position.y -= kSinkPerStep;
}

}  // namespace qb
