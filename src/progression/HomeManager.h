#pragma once
#include "state/GameSession.h"

#include "platform/Object.h"

namespace qb {

class HomeManager : public GameComponent {
public:
    QB_COMPONENT(HomeManager)


    void awake() override;
    void start() override;

    void ShowRanking();     // the home screen's leaderboard button
    void CheckRate();       // asks for a review when one is due
    void RequestReview();
};

}  // namespace qb
