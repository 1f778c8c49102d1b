#pragma once
#include "state/GameSession.h"
#include <array>

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

// The home screen's four missions: runs finished, stages opened, enemies defeated and coins
// collected, each a ladder of targets paying one gem per step.
class MissionManager : public GameComponent {
public:
    QB_COMPONENT(MissionManager)

    static constexpr int kMissions = 4;
    std::array<Ref<Label>, kMissions> ConditionText;
    std::array<ObjRef, kMissions> GetText, NotGetText, Mask;
    ObjRef Push;   // signals a collectable reward

    void awake() override;

    void GetReword(int num);
    void SetCondition(int num);
    bool CheckGetReword(int num) const;   // mission finished; never for mission 0
    static int total(const GameSession& s, int num);
    // The current target of an unfinished mission.
    static int target(const GameSession& s, int num);

private:
    void SetButton(int num);
    void SetMask(int num);
    void GetMaseki();
};

}  // namespace qb
