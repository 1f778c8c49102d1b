#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

struct Template;

// Places what defeated enemies leave: experience orbs, coins, gems and score pop-ups, each kind
// from its own pool on the battle canvas.
class ExpCoinManager : public Component {
public:
    QB_COMPONENT(ExpCoinManager)
    ~ExpCoinManager() override;

    static constexpr const char* kScorePath = "Images/UI/ScoreText";
    static constexpr const char* kMasekiPath = "Images/UI/DropMasekiPrefab";
    static constexpr const char* kExpPath = "Images/UI/DropEXPPrefab";
    static constexpr const char* kCoinPath = "Images/UI/DropCoinPrefab";
    static constexpr size_t kDropChildIndex = 2;   // drops draw above the canvas's first two children

    static const Template* DropExp;
    static const Template* DropCoin;
    static const Template* DropMaseki;
    static const Template* Score;
    static std::vector<ObjRef> DropExpList;
    static std::vector<ObjRef> DropCoinList;
    static std::vector<ObjRef> DropMasekiList;
    static std::vector<ObjRef> ScoreList;

    void start() override;

    static void DropExpMake(Vec3 posi, int num);
    static void DropCoinMake(Vec3 posi, int num);
    static void DropMasekiMake(Vec3 posi);
    static void ScoreMake(int num, Vec3 posi);

private:
    static Object* placeDrop(std::vector<ObjRef>& pool, const Template* t, Vec3 posi);
};

}  // namespace qb
