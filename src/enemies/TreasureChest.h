#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// What both chest components share: hit points, the opening under fire and its drops. The
// components differ only in their hit points and in whether they fall.
class TreasureChest : public GameComponent {
public:
    int HP = 0;
    int COIN = 5;                 // coins carried by each coin dropped
    bool Alive = true;            // false from the opening hit on
    bool isBossTresure = false;   // true: a gem; false: coins
    Ref<Picture> image;
    std::vector<Sprite> OpenSprite;

    static constexpr double kOpenFrameTime = 0.05;

    void Damage(int damage);

protected:
    void setUp(int hp);

private:
    Sequence DeathEffect();
    void MakeCoin();
    void MakeMaseki();
};

}  // namespace qb
