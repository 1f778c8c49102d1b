#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

struct Template;

// Places what defeated enemies leave: experience orbs, coins, gems and score pop-ups, each kind
// from its own pool on the battle canvas.
class DropMaker : public GameComponent {
public:
    QB_COMPONENT_AS(DropMaker, ExpCoinManager)
    ~DropMaker() override;

    static constexpr const char* kScorePath = "Images/UI/ScoreText";
    static constexpr const char* kMasekiPath = "Images/UI/DropMasekiPrefab";
    static constexpr const char* kExpPath = "Images/UI/DropEXPPrefab";
    static constexpr const char* kCoinPath = "Images/UI/DropCoinPrefab";
    static constexpr size_t kDropChildIndex = 2;   // drops draw above the canvas's first two children


    void start() override;

    static void DropExpMake(Vec3 posi, int num);
    static void DropCoinMake(Vec3 posi, int num);
    static void DropMasekiMake(Vec3 posi);
    static void ScoreMake(int num, Vec3 posi);

private:
    static Object* placeDrop(ObjectPool& pool, const Template* t, Vec3 posi);
};

}  // namespace qb
