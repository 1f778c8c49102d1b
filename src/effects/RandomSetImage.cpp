/*
 * Picks one sprite at creation and fits the trigger box to it; with no picture or no sprites,
 * nothing changes.
 */
#include "effects/RandomSetImage.h"

#include "platform/Random.h"
#include "platform/World.h"

namespace qb {

void RandomSetImage::awake() {
    Picture* picture = images.get();
    if (!picture || sprite.empty()) return;
    const int i = world().random().below(int(sprite.size()));
    picture->show(sprite[size_t(i)]);
    picture->size = picture->size * 2;
    if (Trigger* box = boxCollider2D.get()) box->size = picture->size;
}

}  // namespace qb
