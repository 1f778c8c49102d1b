/*
 * Compares running totals with the current target of each mission and pays a gem for each target
 * reached. SetCondition works out whether a mission is ready or finished and redraws its row;
 * GetReword pays, moves to the next target and calls SetCondition again. missionRewardsTaken
 * counts the steps paid and doubles as the index of the current target.
 */
#include "progression/MissionManager.h"

#include <string>

#include "progression/HomeManager.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {

namespace {
const std::vector<int>& ladder(const Progress& p, int num) {
    // Missions 1 to 3 map to entries 0 to 2; mission 0 has no ladder and must not be passed. The
    // result refers into p and lives only as long as it.
    const std::vector<int>* l[] = {&p.stageMissionTargets, &p.killMissionTargets, &p.coinMissionTargets};
    return *l[num - 1];
}
}  // namespace

int MissionManager::total(const GameSession& s, int num) {
    const Progress& p = s.progress;
    // The order here defines the mission numbers.
    const int totals[kMissions] = {p.runsPlayed, p.openStage, p.totalKills, p.totalCoins};
    return totals[num];
}

int MissionManager::target(const GameSession& s, int num) {
    const Progress& p = s.progress;
    const int k = p.missionRewardsTaken[size_t(num)];
    // Mission 0 has no end: its targets start at 10 and rise by playMissionStep per reward taken.
    if (num == 0) return k * p.playMissionStep + 10;
    // Valid only while CheckGetReword is false; on a finished ladder k equals its size and would
    // read past the end.
    return ladder(p, num)[size_t(k)];
}

bool MissionManager::CheckGetReword(int num) const {
    if (num == 0) return false;
    return game().progress.missionRewardsTaken[size_t(num)] >= int(ladder(game().progress, num).size());
}

void MissionManager::awake() {
    // Hidden before the loop, as SetCondition only ever shows it.
    setShown(Push, false);
    for (int m = 0; m < kMissions; ++m) SetCondition(m);
    becomeInstance(*this, false);
}

void MissionManager::SetCondition(int num) {
    const int have = total(game(), num);
    Label* text = ConditionText[size_t(num)].get();
    if (CheckGetReword(num)) {
        game().progress.missionReady[size_t(num)] = 0;
        if (text) text->setText(std::to_string(have) + "/---");
    } else {
        const int goal = target(game(), num);
        if (have >= goal) {
            game().progress.missionReady[size_t(num)] = 1;
            setShown(Push, true);
        }
        if (text) text->setText(std::to_string(have) + "/" + std::to_string(goal));
        SetButton(num);
    }
    SetMask(num);
}

void MissionManager::SetButton(int num) {
    const bool ready = game().progress.missionReady[size_t(num)] == 1;
    setShown(GetText[size_t(num)], ready);
    setShown(NotGetText[size_t(num)], !ready);
}

void MissionManager::SetMask(int num) { setShown(Mask[size_t(num)], CheckGetReword(num)); }

void MissionManager::GetMaseki() {
    game().progress.gems += 1;
    if (HomeManager* home = world().instance<HomeManager>()) home->SetMasekiText();
    SaveLoad::MasekiSave();
}

void MissionManager::GetReword(int num) {
    if (num < 0 || num >= kMissions) return;
    if (game().progress.missionReady[size_t(num)] == 0 || CheckGetReword(num)) return;
    GetMaseki();
    // Cleared before SetCondition, which sets it again if the next target is met too: with 25 runs
    // and a step of 10, taking the reward for 10 leaves the one for 20 ready.
    game().progress.missionReady[size_t(num)] = 0;
    game().progress.missionRewardsTaken[size_t(num)] += 1;
    setShown(Push, false);
    SetCondition(num);
    SaveLoad::MissionSave();
    SoundEffects::uise(5);
}

}  // namespace qb
