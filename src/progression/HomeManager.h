#pragma once
#include "state/GameSession.h"
#include <array>

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

struct Template;

// The home screen: the wallet and the high scores, the home music, the tutorials, the
// leaderboards and the review request.
class HomeManager : public GameComponent {
public:
    QB_COMPONENT(HomeManager)

    Ref<Label> HaveCoinText, HaveMasekiText;
    std::array<Ref<Label>, 4> HiScoreText;   // one per stage
    const Template* TutrialPrefab = nullptr;
    ObjRef UICanvas;                         // the tutorial's parent

    static constexpr int kHomeMusic = 7;

    void awake() override;
    void start() override;

    void ShowRanking();     // the home screen's leaderboard button
    void CheckRate();       // asks for a review when one is due
    void RequestReview();
    void SetCoinText();
    void SetMasekiText();
    void OpenTutrial(int num);
};

}  // namespace qb
