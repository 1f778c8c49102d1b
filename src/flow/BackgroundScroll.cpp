/*
 * Sets the stage's picture once at start, then slides it on every physics step.
 */
#include "flow/BackgroundScroll.h"

#include "flow/RunManager.h"
#include "platform/Widgets.h"

namespace qb {

void BackgroundScroll::start() {
    RunManager* gm = world().instance<RunManager>();
    Picture* p = image.get();
    if (!gm || !p || game().run.stage < 0 || size_t(game().run.stage) >= gm->BGSprite.size()) return;
    p->setSprite(gm->BGSprite[size_t(game().run.stage)]);
}

void BackgroundScroll::scroll(Object& o) {
    o.position.y -= kStep;
    // From 2208 down to -2208 at 6 a step takes 736 steps; the jump also sets x and z to 0.
    if (o.position.y <= -kWrap) o.position = {0, kWrap, 0};
}

}  // namespace qb
