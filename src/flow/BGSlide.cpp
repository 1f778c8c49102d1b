/*
 * Shows the current stage's sprite at start, and offers a downward scroll step that jumps back up
 * by assigning a fixed position, not by adding an offset.
 */
#include "flow/BGSlide.h"

#include "flow/GameManager.h"
#include "platform/Widgets.h"

namespace qb {

void BGSlide::start() {
    GameManager* gm = world().instance<GameManager>();
    Picture* p = image.get();
    if (!gm || !p || game().run.stage < 0 || size_t(game().run.stage) >= gm->BGSprite.size()) return;
    p->setSprite(gm->BGSprite[size_t(game().run.stage)]);
}

void BGSlide::scroll(Object& o) {
    o.position.y -= kStep;
    if (o.position.y <= -kWrap) o.position = {0, kWrap, 0};
}

}  // namespace qb
