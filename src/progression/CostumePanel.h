#pragma once
#include "state/GameSession.h"
#include <array>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

class HeroAnimation;

// One hero's costume panel: costumes 1-3 are bought for gems, every owned one is worn and
// levelled (costume 0 with coins, the others with gems).
class CostumePanel : public GameComponent {
public:
    QB_COMPONENT_AS(CostumePanel, Costume)

    static constexpr int kCostumes = 4;
    static constexpr int kPrice = 3;   // gems for costumes 1-3
    static constexpr std::array<int, 2> LvUpCost{300, 1};
    static constexpr int CostumeMaxLv = 10;
    static constexpr std::array<Vec3, kCostumes> CursorPosition{Vec3(-450, 220, 0), Vec3(-150, 220, 0),
                                                                Vec3(150, 220, 0), Vec3(450, 220, 0)};

    int Charanum = 0;
    ObjRef Cursor;
    std::array<ObjRef, kCostumes> Mask;
    std::array<Ref<Label>, kCostumes> Lvtext, needtext, AtkText, MAtkText;
    Ref<Picture> StandImage;
    std::vector<Sprite> StandImages;   // by costume
    Ref<HeroAnimation> playerAnimation;

    void awake() override;

    void OpenCostume();
    void CloseCostume();
    void GetCostume(int num);
    void PushSetChara(int num);
    void LvUP(int num);

private:
    int& level(int num) const;
    void refresh(int num);
    void showPortrait(int num);
};

}  // namespace qb
