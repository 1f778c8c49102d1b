#include "flow/GameManager.h"

#include "flow/Fade.h"
#include "flow/PauseWindow.h"
#include "flow/ResaultWindow.h"
#include "flow/StageManager.h"
#include "heroes/EXPGauge.h"
#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerShot.h"
#include "heroes/PlayerShot1.h"
#include "heroes/PlayerStatus.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/HomeManager.h"
#include "progression/SaveLoad.h"
#include "progression/Tutrial.h"
#include "services/AudioManager.h"
#include "services/SEManager.h"
#include "stages/StageSummon.h"

namespace qb {
namespace {

constexpr double kCoverOpen = 0.5, kCoverClose = 0.5;
constexpr int kPauseSound = 0, kButtonSound = 3;
constexpr double kDirectionBeat = 1;           // fade, tutorial and "Ready..." each take one
constexpr double kStartGrow = 0.5;
constexpr int kBattleTutorial = 2;
constexpr Vec3 kPopUpPosi{0, 150, 0};
constexpr float kPopUpFrom = 0.8f, kPopUpTo = 1.2f;
constexpr double kPopUpSeconds = 0.8;

void coverScreen() {
    if (Fade* f = Fade::instance.get()) f->FadeIn(kCoverClose);
}

}  // namespace

Ref<GameManager> GameManager::instance;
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

// A handle outlives its world: left set, it could match an object of the next world.
GameManager::~GameManager() {
    if (!instance.alive() || instance.get() == this) instance = {};
}

void GameManager::awake() {
    if (instance.alive() && instance.get() != this) {
        object().destroy();
        return;
    }
    instance = Ref<GameManager>(this);
}

void GameManager::start() {
    Gamestate = GameState::Wait;
    startSequence("StartSet", StartSet());
}

void GameManager::fixedUpdate() {
    // A hero's death sequence owns the time scale while it runs.
    if (PlayerAnimation::nowDeathAnimation) return;
    world().setTimeScale(Gamestate == GameState::Pause ? 0 : 1);
}

Sequence GameManager::StartSet() {
    co_await wait(kStartStep);
    DeleteBullet();
    Phase = 1;
    setShown(PauseCanvas, false);
    PlayerStatus::PlayerAlive[0] = PlayerStatus::PlayerAlive[1] = true;
    co_await wait(kStartStep);
    GetCoin = GetScore = GetMaseki = DefeatEnemyCount = 0;
    co_await wait(kStartStep);
    if (Label* l = CoinText.get()) l->setNumber(GetCoin);
    if (Label* l = ScoreText.get()) l->setNumber(GetScore);
    if (Label* l = MasekiText.get()) l->setNumber(GetMaseki);
    co_await wait(kStartStep);
    if (Label* l = StageText.get()) l->setText("Stage" + std::to_string(StageNum + 1));
    PlayerStatus::PlayerEXP[0] = PlayerStatus::PlayerEXP[1] = 0;
    PlayerStatus::PlayerLv[0] = PlayerStatus::PlayerLv[1] = 1;
    co_await wait(kStartStep);
    for (auto& g : eXPGauges)
        if (EXPGauge* gauge = g.get()) {
            gauge->SetGauge(0);
            gauge->SetLvText(1);
        }
    co_await wait(kStartStep);
    for (int h = 0; h < 2; ++h)
        if (EXPGauge* gauge = eXPGauges[size_t(h)].get()) gauge->ReflectGaugeMax(h);
    co_await wait(kStartStep);
    SetTotchButtonPosi();
    co_await wait(kStartStep);
    for (int h = 0; h < 2; ++h) {
        showPortrait(h);
        co_await wait(kStartStep);
    }
    co_await wait(kStartStep);
    SetCosATK();
    startSequence("StartDirection", StartDirection());
}

void GameManager::showPortrait(int h) {
    Picture* p = StandImage[size_t(h)].get();
    const size_t index = size_t(h * 4 + PlayerStatus::Costume[size_t(h)]);
    if (!p || index >= StandImages.size()) return;
    p->show(StandImages[index]);
    p->size = p->size * 2;
}

Sequence GameManager::StartDirection() {
    if (Fade* f = Fade::instance.get()) f->FadeOut(kCoverOpen);
    AudioManager::SetBGM(StageNum);
    co_await wait(kDirectionBeat);
    if (PlayCountTotal == 0) {
        // The very first run: the battle tutorial holds time at 0 until it is closed.
        Tutrial::TutorialType = kBattleTutorial;
        if (TutrialPrefab) world().instantiate(*TutrialPrefab, UICanvas.get());
    }
    co_await wait(kDirectionBeat);
    ObjRef label;
    if (DirectionObj) {
        Object& o = world().instantiate(*DirectionObj, UICanvas.get());
        if (auto* l = o.get<Label>()) l->setText("Ready...");
        world().tweens().scaleTo(o, {1, 1, 1}, kDirectionBeat);
        label = o;
    }
    co_await wait(kDirectionBeat);
    if (Object* o = label.get()) {
        o->scale = {0, 0, 0};
        if (auto* l = o->get<Label>()) l->setText("START");
        world().tweens().scaleTo(*o, {1, 1, 1}, kStartGrow);
    }
    co_await wait(kStartGrow);
    Gamestate = GameState::Play;
    if (PlayerShot* s = playerShot.get()) s->StartShot();
    if (PlayerShot1* s = playerShot1.get()) s->StartShot();
    if (Object* o = label.get()) o->destroy();
    if (StageManager* m = StageManager::instance.get()) m->SummonStart();
}

void GameManager::PushPause() {
    SEManager::uise(kPauseSound);
    if (PlayerAnimation::nowDeathAnimation || Gamestate != GameState::Play) return;
    world().setTimeScale(0);
    Gamestate = GameState::Pause;
    setShown(PauseCanvas, true);
    setShown(PauseWindowPrefab, true);
    setShown(ResaultWindowPrefab, false);
}

void GameManager::PushPauseClose() {
    SEManager::uise(kButtonSound);
    SetTotchButtonPosi();
    Gamestate = GameState::Play;
    world().setTimeScale(1);
    setShown(PauseWindowPrefab, false);
    setShown(PauseCanvas, false);
}

void GameManager::PushResume() { PushPauseClose(); }

void GameManager::PushRetry() { retry(GameState::Play, PauseWindowPrefab); }

void GameManager::ResaultPushRetry() { retry(GameState::Wait, ResaultWindowPrefab); }

void GameManager::retry(GameState state, const ObjRef& window) {
    SEManager::uise(kButtonSound);
    coverScreen();
    Gamestate = state;
    startSequence("StageStart", StageStart());
    setShown(window, false);
}

Sequence GameManager::StageStart() {
    world().setTimeScale(1);
    co_await wait(kCoverClose);
    setShown(PauseCanvas, false);
    world().loadScene("Battle");
}

void GameManager::PushBackHome() { backHome(PauseWindowPrefab); }

void GameManager::ResaultPushBackHome() { backHome(ResaultWindowPrefab); }

void GameManager::backHome(const ObjRef& window) {
    SEManager::uise(kButtonSound);
    coverScreen();
    setShown(window, false);
    startSequence("BackHome", BackHome());
}

Sequence GameManager::BackHome() {
    Gamestate = GameState::Wait;
    world().setTimeScale(1);
    co_await wait(kCoverClose);
    world().loadScene("Home");
}

void GameManager::LvUPPoPShow(int num) { startSequence("LvUPPoPCor", LvUPPoPCor(num)); }

Sequence GameManager::LvUPPoPCor(int num) {
    Object* anchor = PlayerPosition[size_t(num)].get();
    if (!anchor || !LvUPPoP) co_return;
    Object& o = world().instantiate(*LvUPPoP, anchor, kPopUpPosi);
    o.scale = {kPopUpFrom, kPopUpFrom, kPopUpFrom};
    world().tweens().scaleTo(o, {kPopUpTo, kPopUpTo, kPopUpTo}, kPopUpSeconds);
    ObjRef popUp(o);
    co_await wait(kPopUpSeconds);
    if (Object* p = popUp.get()) p->destroy();
}

void GameManager::DeleteBullet() {
    for (const ObjRef& b : BossBulletList)
        if (Object* o = b.get()) o->destroy();
    BossBulletList.clear();
}

void GameManager::DefeatBoss() {
    if (StageManager* m = StageManager::instance.get())
        if (StageSummon* s = m->script(StageNum)) s->DefeatBoss();
}

// The run is over: the result window banks it, the score is kept and reported.
void GameManager::OpenResault() {
    Gamestate = GameState::Clear;
    setShown(PauseCanvas, true);
    if (ResaultWindow* r = ResaultWindow::instance.get()) r->SetStart();
    setShown(PauseWindowPrefab, false);
    setShown(ResaultWindowPrefab, false);
    SendScore();
}

void GameManager::SendScore() {
    const bool known = StageNum >= 0 && StageNum <= kLastStage;
    if (known && GetScore > HiScore[size_t(StageNum)]) HiScore[size_t(StageNum)] = GetScore;
    SaveLoad::SaveKey("HiScore");
    if (known) world().services().reportScore(StageNum, GetScore);
}

void GameManager::CheckNextStage() {
    if (StageNum < 0 || StageNum >= kLastStage || OpenStage != StageNum) return;
    if (HiScore[size_t(StageNum)] < kNextStageScore) return;
    OpenStage = StageNum + 1;
    SaveLoad::SaveKey("OpenStage");
    HomeManager::ReviewReady = true;
    SaveLoad::SaveKey("ReviewReady");
}

void GameManager::SetTotchButtonPosi() {
    const int side = PauseWindow::Buttonposi;
    if (side != 0 && side != 1) return;
    if (Object* b = TotchButtonObj.get()) b->position = PauseWindow::ButtonPosition[size_t(side)];
}

void GameManager::GetCoinCount(int num) {
    GetCoin += num;
    if (Label* l = CoinText.get()) l->setNumber(GetCoin);
}

void GameManager::GetScoreCount(int num) {
    GetScore += num;
    if (Label* l = ScoreText.get()) l->setNumber(GetScore);
}

void GameManager::GetMasekiCount(int num) {
    GetMaseki += num;
    if (Label* l = MasekiText.get()) l->setNumber(GetMaseki);
}

void GameManager::SetCosATK() {
    for (size_t h = 0; h < 2; ++h) {
        const int c = PlayerStatus::Costume[h];
        const int level = PlayerStatus::CostumeLv[h * 4 + size_t(c)];
        PlayerStatus::CostumeFrontATK[h] = level;
        PlayerStatus::CostumeBackATK[h] = c == 0 ? 0 : level;   // the default costume adds to the front shot only
    }
}

}  // namespace qb
