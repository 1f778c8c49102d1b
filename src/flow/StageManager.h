#pragma once
#include <vector>

#include "platform/Object.h"

namespace qb {

class StageSummon;

// The battle's second manager: starts the stage script of the current stage and owns the figures
// that every enemy takes when it is created.
class StageManager : public Component {
public:
    QB_COMPONENT(StageManager)
    ~StageManager() override;

    static Ref<StageManager> instance;
    static std::vector<ObjRef> MonsterList;   // enemies the stage scripts placed, still alive

    // The stage figures: read by each enemy when it is created.
    static int enemyHP, enemyScore, enemyCoin, enemyEXP;
    static int bossHP, bossScore, bossCoin, bossEXP;

    // Base tables by stage index 0-3.
    static std::vector<int> BaseEnemyHP;
    static int BaseEnemyScore;
    static std::vector<int> BaseEnemyCoin;
    static int BaseEnemyEXP;
    static std::vector<int> BaseBossyHP;
    static int BaseBossScore;
    static std::vector<int> BaseBossyCoin;
    static int BaseBossyEXP;

    // Scene data: the stage scripts of stage index 0-3.
    Ref<StageSummon> stageSummon0, stageSummon1, stageSummon2, stageSummon3;

    void start() override;

    // The script of stage index `stage`, or nullptr outside 0-3 or when the scene has none.
    StageSummon* script(int stage) const;

    void SummonStart();
    static void StartSetScoreCoinHP(int stagenum);
    static void CicleSetScoreCoinHP(int num);
    static void BossSetScoreCoinHP(int stagenum);
};

}  // namespace qb
