#include "flow/GameManager.h"

namespace qb {

int GameManager::GetCoin = 0;
int GameManager::GetScore = 0;
int GameManager::GetMaseki = 0;
int GameManager::DefeatEnemyCount = 0;
int GameManager::Phase = 0;
int GameManager::OpenStage = 0;
int GameManager::GetTotalCoin = 0;
int GameManager::PlayCountTotal = 0;
int GameManager::DefeatTotalEnemyCount = 0;
int GameManager::GetMAXCoin = 100;
std::vector<ObjRef> GameManager::BossBulletList;
std::vector<int> GameManager::HiScore{0, 0, 0, 0};
GameState GameManager::Gamestate = GameState::Wait;
int GameManager::StageNum = 1;

}  // namespace qb
