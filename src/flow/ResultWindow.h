#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"

namespace qb {

class Label;
class Picture;

// The window that closes a run: it shows the run's takings, banks them with the lifetime totals
// and the high score, saves, may open the next stage, and on every fourth run offers a bonus.
class ResultWindow : public GameComponent {
public:
    QB_COMPONENT_AS(ResultWindow, ResaultWindow)


    static constexpr double kStep = 0.1;        // every wait of the opening sequence
    static constexpr double kGrowSeconds = 0.5;
    static constexpr int kBonusEvery = 4;       // a bonus after runs 2, 6, 10, ...
    static constexpr int kBonusRun = 2;
    static constexpr int kResultMusic = 6;

    // Scene data.
    Ref<Label> CoinText, ScoreText, GemText;
    ObjRef RewordObj;            // the bonus offer with its button
    ObjRef RewordWindow;         // the bonus confirmation
    Ref<Label> RewordCoinText;
    Ref<Picture> Tresureimage;
    std::vector<Sprite> TresureSprite = std::vector<Sprite>(2);   // 0 before the bonus, 1 after
    ObjRef GetButtonMask;        // covers the bonus button once taken

    void awake() override;
    void fixedUpdate() override;

    void SetStart();
    void SetHiScore();
    void CheckIsReword();
    void OpenRewordWindow();
    void CloseRewordWindow();
    void GetRewordButton();
    void PushRetry();
    void PushBackHome();
    void ShowRanking();

private:
    Sequence SetStartCor();
    void showChest(size_t which);
};

// The driver's and tests' names of this window's and the bonus routing's fields; later calls do nothing.
void registerResultFields();

}  // namespace qb
