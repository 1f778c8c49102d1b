#include "progression/MissionManager.h"

#include "services/SingleInstance.h"

namespace qb {

Ref<MissionManager> MissionManager::instance;
std::vector<int> MissionManager::MissionProgressNum{0, 0, 0, 0};
std::vector<int> MissionManager::MissionProgress{0, 0, 0, 0};
int MissionManager::Mission0Condition = 20;
std::vector<int> MissionManager::Mission1Condition{1, 2, 3};
std::vector<int> MissionManager::Mission2Condition{
    100,   200,   500,   1000,  2000,  5000,  10000, 15000, 20000,  25000,  30000,  35000,  40000,
    45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 100000, 150000, 200000};
std::vector<int> MissionManager::Mission3Condition{
    500,    1000,   2000,   5000,   10000,  20000,  30000,  50000,  70000,  90000,  110000, 140000,
    170000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 550000, 600000, 700000};

MissionManager::~MissionManager() { releaseInstance(*this, instance); }

void MissionManager::awake() { becomeInstance(*this, instance, false); }

}  // namespace qb
