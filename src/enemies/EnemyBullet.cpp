#include "enemies/EnemyBullet.h"

namespace qb {

// The bottom line is the only bound: a bullet that leaves at a side flies on until it crosses it.
void EnemyBullet::update() {
    if (object().position.y <= kBottomLine) object().destroy();
}

}  // namespace qb
