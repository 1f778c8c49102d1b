#include "enemies/ObjectHP.h"

#include <algorithm>

#include "drops/ExpCoinManager.h"
#include "flow/GameManager.h"
#include "platform/World.h"

namespace qb {

// 2, 4, 6, 8 hits in the four stages.
void ObjectHP::awake() {
    Alive = true;
    HP = 2 * GameManager::StageNum + 2;
}

void ObjectHP::fixedUpdate() {
    if (!Alive) return;   // an opening chest stands still
    Vec3& p = object().position;
    if (p.y >= kRestingFromY) return;
    p.y -= kFallPerStep;
    if (p.y <= UnderLine) p = {0, kLostY, 0};   // lost: it rests there, inert, until the scene ends
}

void ObjectHP::Damage(int damage) {
    if (!Alive) return;
    const int r = HP - damage;
    HP = std::max(r, 0);
    if (r > 0) return;
    Alive = false;
    startSequence("DeathEffect", DeathEffect());
}

Sequence ObjectHP::DeathEffect() {
    for (const Sprite& s : OpenSprite) {
        if (Picture* p = image.get()) p->show(s);
        co_await wait(kOpenFrameTime);
    }
    if (isBossTresure) MakeMaseki();
    else MakeCoin();
    object().destroy();
}

void ObjectHP::MakeCoin() {
    const Vec3 p = object().position;
    Random& rng = world().random();
    for (int i = 0; i < 3; ++i) {
        const float dx = rng.real(-20, 20);
        const float dy = rng.real(-20, 20);
        ExpCoinManager::DropCoinMake({p.x + dx, p.y + dy, p.z}, COIN);
    }
}

void ObjectHP::MakeMaseki() { ExpCoinManager::DropMasekiMake(object().position); }

}  // namespace qb
