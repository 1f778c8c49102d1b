#pragma once
#include <vector>

#include "platform/Object.h"
#include "services/ScoreBoard.h"
#include "state/GameSession.h"

namespace qb {

class Label;

// The boards' own window over the screen: one tab per stage, the tab's top scores with their
// dates, and a close button. It opens on the stage last played.
class BoardWindow : public GameComponent {
public:
    QB_COMPONENT(BoardWindow)

    static constexpr int kStages = 4;

    static constexpr float kButtonX = 230;   // the close and share buttons side by side

    // Scene data: a row of labels per place, a marker per tab, the text of an empty board, and
    // the buttons at the foot.
    std::vector<Ref<Label>> RankText, ScoreText, DateText;
    std::vector<ObjRef> TabMark;
    ObjRef EmptyText;
    ObjRef LatestMark;   // lies under the row of the score reported last
    ObjRef CloseButton, ShareButton;
    ObjRef ReplayButton;   // shown on a tab whose best run is kept as a replay

    void awake() override;

    void ShowStage(int stage);   // a tab pressed
    void Close();
    // Over a run's result the window offers to share it: it closes, so that the picture shows
    // the result beneath.
    void ShareResult();
    void ReplayBest();   // plays the shown stage's best run

    int shownStage() const { return stage_; }

private:
    void fill(int stage);
    void markLatest(int stage, size_t entries);
    bool offersReplay(int stage);

    int stage_ = 0;
};

}  // namespace qb
