/*
 * Declares the four states of a run and a component whose figures are all static: one copy serves
 * the whole program, is reachable without an object and does not end with a scene.
 */
#pragma once
#include <vector>

#include "platform/Object.h"

namespace qb {

enum class GameState { Wait = 0, Play = 1, Pause = 2, Clear = 3 };

class GameManager : public Component {
public:
    QB_COMPONENT(GameManager)

    static int GetCoin;
    static int GetScore;
    static int GetMaseki;
    static int DefeatEnemyCount;
    static int Phase;
    static int OpenStage;
    static int GetTotalCoin;
    static int PlayCountTotal;
    static int DefeatTotalEnemyCount;
    static int GetMAXCoin;
    static std::vector<ObjRef> BossBulletList;
    static std::vector<int> HiScore;
    static GameState Gamestate;
    static int StageNum;
};

}  // namespace qb
