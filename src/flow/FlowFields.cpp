#include "flow/FlowFields.h"

#include "flow/GameManager.h"
#include "flow/PauseWindow.h"
#include "flow/TitleManager.h"
#include "platform/Registry.h"

namespace qb {

void registerFlowFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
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
    f.add("PauseWindow.Buttonposi", PauseWindow::Buttonposi);
    f.add("TitleManager.FirstLogin", TitleManager::FirstLogin);
}

}  // namespace qb
