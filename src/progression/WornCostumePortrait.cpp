#include "progression/WornCostumePortrait.h"

namespace qb {

void WornCostumePortrait::show() {
    Picture* p = image.get();
    const auto& worn = game().progress.costume;
    if (!p || hero < 0 || size_t(hero) >= worn.size()) return;
    const int c = worn[size_t(hero)];
    if (c < 0 || c >= kCostumes) return;
    p->setSprite(portraits[size_t(c)]);   // the card keeps its own size
}

}  // namespace qb
