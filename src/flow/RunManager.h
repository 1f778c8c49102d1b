#pragma once
#include "state/GameSession.h"
#include <array>
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"

namespace qb {

struct Template;
class Label;
class Picture;
class FirstHeroGun;
class SecondHeroGun;
class ExpGauge;

// The battle's run manager: the shared run state, the start of a run, the time scale, the level-up
// pop-up, the boss bullets and the hand-over of a boss defeat to the stage script.
class RunManager : public GameComponent {
public:
    QB_COMPONENT_AS(RunManager, GameManager)


    static constexpr int kNextStageScore = 1000;   // a stage's high score that opens the next one
    static constexpr int kLastStage = 3;
    static constexpr double kStartStep = 0.05;     // the one wait of the start sequence

    // Scene data.
    Ref<FirstHeroGun> playerShot;
    Ref<SecondHeroGun> playerShot1;
    ObjRef PauseCanvas;                           // the dimmed layer under both windows
    ObjRef PauseWindowPrefab;
    ObjRef ResaultWindowPrefab;
    std::vector<Sprite> BGSprite;                 // by game().run.stage
    const Template* DirectionObj = nullptr;
    Ref<Label> CoinText, ScoreText, MasekiText, StageText;
    const Template* LvUPPoP = nullptr;
    ObjRef TotchButtonObj;
    const Template* TutrialPrefab = nullptr;
    // Portraits: the picture's size is the portrait's rectangle.
    std::array<Ref<Picture>, 2> StandImage;
    std::vector<Sprite> StandImages;              // hero * 4 + costume

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // Pause, retry and return home.
    void PushPause();
    void PushPauseClose();
    void PushResume();
    void PushRetry();
    void ResaultPushRetry();
    void PushBackHome();
    void ResaultPushBackHome();

    void LvUPPoPShow(int num);
    void OpenResault();
    void SendScore();
    void CheckNextStage();
    void SetTotchButtonPosi();
    void GetCoinCount(int num);
    void GetScoreCount(int num);
    void GetMasekiCount(int num);
    static void SetCosATK();

private:
    Sequence StartSet();
    Sequence StartDirection();
    Sequence LvUPPoPCor(int num);
    Sequence StageStart();
    Sequence BackHome();
    void retry(GameState state, const ObjRef& window);
    void hideWindow(const ObjRef& window);
    void backHome(const ObjRef& window);
    void showPortrait(int hero);

    bool leaving_ = false;   // a retry or the way home has begun: the scene is about to go
};

}  // namespace qb
