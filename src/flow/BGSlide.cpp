#include "flow/BGSlide.h"

#include "flow/GameManager.h"
#include "platform/Widgets.h"

namespace qb {

void BGSlide::start() {
    GameManager* gm = GameManager::instance.get();
    Picture* p = image.get();
    if (!gm || !p || GameManager::StageNum < 0 || size_t(GameManager::StageNum) >= gm->BGSprite.size()) return;
    p->setSprite(gm->BGSprite[size_t(GameManager::StageNum)]);
}

void BGSlide::scroll(Object& o) {
    o.position.y -= kStep;
    if (o.position.y <= -kWrap) o.position = {0, kWrap, 0};
}

}  // namespace qb
