#include "enemies/TreasureChest.h"

#include <algorithm>

#include "drops/DropMaker.h"
#include "platform/World.h"

namespace qb {

void TreasureChest::setUp(int hp) {
    Alive = true;
    HP = hp;
}

// No sound and no gauge; hits during the opening do nothing.
void TreasureChest::Damage(int damage) {
    if (!Alive) return;
    const int r = HP - damage;
    HP = std::max(r, 0);
    if (r > 0) return;
    Alive = false;
    startSequence("DeathEffect", DeathEffect());
}

// Without opening frames the drops come in the frame of the opening hit.
Sequence TreasureChest::DeathEffect() {
    for (const Sprite& s : OpenSprite) {
        if (Picture* p = image.get()) p->show(s);
        co_await wait(kOpenFrameTime);
    }
    if (isBossTresure) MakeMaseki();
    else MakeCoin();
    object().destroy();
}

void TreasureChest::MakeCoin() {
    const Vec3 p = object().position;
    Random& rng = world().random();
    for (int i = 0; i < 3; ++i) {
        const float dx = rng.real(-20, 20);
        const float dy = rng.real(-20, 20);
        DropMaker::DropCoinMake({p.x + dx, p.y + dy, p.z}, COIN);
    }
}

void TreasureChest::MakeMaseki() { DropMaker::DropMasekiMake(object().position); }

}  // namespace qb
