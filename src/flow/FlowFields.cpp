#include "flow/FlowFields.h"

#include "flow/GameManager.h"
#include "flow/PauseWindow.h"
#include "flow/ResaultWindow.h"
#include "flow/StageManager.h"
#include "flow/TitleManager.h"
#include "platform/Registry.h"

namespace qb {

void registerFlowFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("GameManager.instance", [] { return GameManager::instance.alive(); });
    f.add("GameManager.GetCoin", GameManager::GetCoin);
    f.add("GameManager.GetScore", GameManager::GetScore);
    f.add("GameManager.GetMaseki", GameManager::GetMaseki);
    f.add("GameManager.DefeatEnemyCount", GameManager::DefeatEnemyCount);
    f.add("GameManager.Phase", GameManager::Phase);
    f.add("GameManager.OpenStage", GameManager::OpenStage);
    f.add("GameManager.GetTotalCoin", GameManager::GetTotalCoin);
    f.add("GameManager.PlayCountTotal", GameManager::PlayCountTotal);
    f.add("GameManager.DefeatTotalEnemyCount", GameManager::DefeatTotalEnemyCount);
    f.add("GameManager.GetMAXCoin", GameManager::GetMAXCoin);
    f.addList("GameManager.BossBulletList", GameManager::BossBulletList);
    f.add("GameManager.HiScore", GameManager::HiScore);
    f.add("GameManager.Gamestate", GameManager::Gamestate);
    f.add("GameManager.StageNum", GameManager::StageNum);

    f.addFlag("StageManager.instance", [] { return StageManager::instance.alive(); });
    f.addList("StageManager.MonsterList", StageManager::MonsterList);
    f.add("StageManager.enemyHP", StageManager::enemyHP);
    f.add("StageManager.enemyScore", StageManager::enemyScore);
    f.add("StageManager.enemyCoin", StageManager::enemyCoin);
    f.add("StageManager.enemyEXP", StageManager::enemyEXP);
    f.add("StageManager.bossHP", StageManager::bossHP);
    f.add("StageManager.bossScore", StageManager::bossScore);
    f.add("StageManager.bossCoin", StageManager::bossCoin);
    f.add("StageManager.bossEXP", StageManager::bossEXP);
    f.add("StageManager.BaseEnemyHP", StageManager::BaseEnemyHP);
    f.add("StageManager.BaseEnemyScore", StageManager::BaseEnemyScore);
    f.add("StageManager.BaseEnemyCoin", StageManager::BaseEnemyCoin);
    f.add("StageManager.BaseEnemyEXP", StageManager::BaseEnemyEXP);
    f.add("StageManager.BaseBossyHP", StageManager::BaseBossyHP);
    f.add("StageManager.BaseBossScore", StageManager::BaseBossScore);
    f.add("StageManager.BaseBossyCoin", StageManager::BaseBossyCoin);
    f.add("StageManager.BaseBossyEXP", StageManager::BaseBossyEXP);

    f.add("PauseWindow.Buttonposi", PauseWindow::Buttonposi);
    f.add("TitleManager.FirstLogin", TitleManager::FirstLogin);
    registerResultFields();
}

}  // namespace qb
