#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// A list of pictures: one costume's walking or death frames.
struct SpriteArray {
    std::vector<Sprite> array = std::vector<Sprite>(4);
};
using SpriteArray2 = SpriteArray;

// Draws a hero: the walking loop in the worn costume, and the fall when it is struck in front.
class HeroAnimation : public GameComponent {
public:
    QB_COMPONENT_AS(HeroAnimation, PlayerAnimation)

    int playernum = 0;
    Ref<Picture> images;
    std::vector<SpriteArray> WalkSprite;    // by costume
    std::vector<SpriteArray2> DeathSprite;  // by costume; frames 0-2
    std::vector<Sprite> SetSprite;          // its length is the number of walking frames


    static constexpr float kShownScale = 1.5f;
    static constexpr double kWalkFrame = 0.2;
    static constexpr float kSlowScale = 0.5f;

    void awake() override;
    void ChangeChara();
    void DirectAttack();
    void Death();

private:
    Sequence moveimage();
    Sequence DeathAnimation();
    Sprite walkFrame(size_t i) const;
    Sprite deathFrame(size_t i) const;
    void showLarge(Sprite s);
    void showFrame(Sprite s);
};

}  // namespace qb
