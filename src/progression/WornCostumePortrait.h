#pragma once
#include <array>

#include "platform/Sprites.h"
#include "progression/CostumePanel.h"
#include "platform/Widgets.h"
#include "state/GameSession.h"

namespace qb {

// A hero's portrait on a card of the home screen: it wears what the hero wears, from the first
// frame and after every change of costume.
class WornCostumePortrait : public GameComponent {
public:
    QB_COMPONENT(WornCostumePortrait)
    static constexpr int kCostumes = CostumePanel::kCostumes;

    int hero = 0;
    Ref<Picture> image;
    std::array<Sprite, kCostumes> portraits;   // by costume

    void awake() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace qb
