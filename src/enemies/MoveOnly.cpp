/*
 * Moves on physics steps but tests the field bounds every frame, so an object outside the field is
 * removed even while Move is off.
 */
#include "enemies/MoveOnly.h"

#include "enemies/EnemyShot.h"

namespace qb {

void MoveOnly::fixedUpdate() {
    if (!Move) return;
    object().position.x -= MoveSpeedX;
    object().position.y -= MoveSpeedY;
}

void MoveOnly::update() {
    if (!CheckPosition()) object().destroy();
}

bool MoveOnly::CheckPosition() const { return insideField(object().position); }

}  // namespace qb
