/*
 * Runs a battle from the opening to the result. StartSet resets the run's figures and hands over
 * to StartDirection, which ends by entering Play and starting the shots and the summons. Battle
 * events then feed the counters and labels, while the pause buttons switch the state that
 * fixedUpdate turns into a time scale. When both heroes have fallen, OpenResault passes control to
 * the result window; retry and home leave by loading a scene. The figures live in the shared game
 * session, not in this object.
 */
#include "flow/GameManager.h"

#include "flow/Fade.h"
#include "flow/PauseWindow.h"
#include "flow/ResaultWindow.h"
#include "stages/StageManager.h"
#include "heroes/EXPGauge.h"
#include "heroes/PlayerAnimation.h"
#include "heroes/PlayerShot.h"
#include "heroes/PlayerShot1.h"
#include "heroes/PlayerStatus.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/HomeManager.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"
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

// Without a Fade nothing is drawn, but the callers still wait kCoverClose before they load a
// scene.
void coverScreen() {
    if (Fade* f = World::current().instance<Fade>()) f->FadeIn(kCoverClose);
}

}  // namespace



void GameManager::awake() {
    // A manager that does not become the instance connects to no event, so it adds no second count
    // of coins, gems or score.
    if (!becomeInstance(*this, false)) return;
    BattleEvents& events = game().events;
    events.heroLeveled.connect(*this, &GameManager::LvUPPoPShow);
    events.bothHeroesFell.connect(*this, &GameManager::OpenResault);
    events.coinsCollected.connect(*this, &GameManager::GetCoinCount);
    events.gemsCollected.connect(*this, &GameManager::GetMasekiCount);
    events.scored.connect(*this, &GameManager::GetScoreCount);
    events.bossDefeated.connect(*this, &GameManager::DefeatBoss);
}

void GameManager::start() {
    game().run.state = GameState::Wait;
    startSequence("StartSet", StartSet());
}

void GameManager::fixedUpdate() {
    // A hero's death sequence owns the time scale while it runs.
    if (game().heroes.fallShowing) return;
    // Applied again on each physics step, so any other state than Pause returns the scale to 1;
    // code that needs another scale must hold fallShowing, as the death sequence does.
    world().setTimeScale(game().run.state == GameState::Pause ? 0 : 1);
}

// The reset is spread over short waits, and its order matters: counters are zeroed before the
// labels read them, and levels return to 1 before the gauges are set.
Sequence GameManager::StartSet() {
    co_await wait(kStartStep);
    game().battle.destroyBossBullets();
    game().run.phase = 1;
    setShown(PauseCanvas, false);
    game().heroes.alive[0] = game().heroes.alive[1] = true;
    co_await wait(kStartStep);
    game().run.coins = game().run.score = game().run.gems = game().run.kills = 0;
    co_await wait(kStartStep);
    if (Label* l = CoinText.get()) l->setNumber(game().run.coins);
    if (Label* l = ScoreText.get()) l->setNumber(game().run.score);
    if (Label* l = MasekiText.get()) l->setNumber(game().run.gems);
    co_await wait(kStartStep);
    // Stages count from 0 in the session, so stage 0 is shown as "Stage1".
    if (Label* l = StageText.get()) l->setText("Stage" + std::to_string(game().run.stage + 1));
    game().heroes.exp[0] = game().heroes.exp[1] = 0;
    game().heroes.level[0] = game().heroes.level[1] = 1;
    co_await wait(kStartStep);
    for (const ObjRef& g : game().battle.expGauges)
        if (EXPGauge* gauge = g ? g->get<EXPGauge>() : nullptr) {
            gauge->SetGauge(0);
            gauge->SetLvText(1);
        }
    co_await wait(kStartStep);
    for (int h = 0; h < 2; ++h)
        if (Object* g = game().battle.expGauges[size_t(h)].get()) g->get<EXPGauge>()->ReflectGaugeMax(h);
    co_await wait(kStartStep);
    SetTotchButtonPosi();
    co_await wait(kStartStep);
    for (int h = 0; h < 2; ++h) {
        showPortrait(h);
        co_await wait(kStartStep);
    }
    co_await wait(kStartStep);
    SetCosATK();
    // Started last, so the opening never runs over a half-reset session.
    startSequence("StartDirection", StartDirection());
}

void GameManager::showPortrait(int h) {
    Picture* p = StandImage[size_t(h)].get();
    // Each hero has four portraits in a row: hero 1 in costume 2 takes index 1 * 4 + 2 = 6. An
    // index past the end leaves the picture as it was.
    const size_t index = size_t(h * 4 + game().progress.costume[size_t(h)]);
    if (!p || index >= StandImages.size()) return;
    p->show(StandImages[index]);
    p->size = p->size * 2;
}

// Play begins after three beats of 1 second and the 0.5 second growth of "START", 3.5 seconds of
// waiting in all.
Sequence GameManager::StartDirection() {
    if (Fade* f = world().instance<Fade>()) f->FadeOut(kCoverOpen);
    AudioManager::SetBGM(game().run.stage);
    co_await wait(kDirectionBeat);
    // The result window raises runsPlayed when it banks a run, so a first run left through the
    // pause window shows the tutorial again next time.
    if (game().progress.runsPlayed == 0) {
        // The very first run: the battle tutorial holds time at 0 until it is closed.
        game().windows.tutorialKind = kBattleTutorial;
        if (TutrialPrefab) world().instantiate(*TutrialPrefab, game().battle.uiCanvas.get());
    }
    co_await wait(kDirectionBeat);
    // Held as a reference that can come up empty, because the label may be gone after any of the
    // waits below.
    ObjRef label;
    if (DirectionObj) {
        Object& o = world().instantiate(*DirectionObj, game().battle.uiCanvas.get());
        if (auto* l = o.get<Label>()) l->setText("Ready...");
        world().tweens().scaleTo(o, {1, 1, 1}, kDirectionBeat);
        label = o;
    }
    co_await wait(kDirectionBeat);
    if (Object* o = label.get()) {
        // Back to nothing, so that "START" grows in its turn instead of staying at the full size
        // "Ready..." reached.
        o->scale = {0, 0, 0};
        if (auto* l = o->get<Label>()) l->setText("START");
        world().tweens().scaleTo(*o, {1, 1, 1}, kStartGrow);
    }
    co_await wait(kStartGrow);
    // Until this line PushPause is refused, so the opening cannot be paused.
    game().run.state = GameState::Play;
    if (PlayerShot* s = playerShot.get()) s->StartShot();
    if (PlayerShot1* s = playerShot1.get()) s->StartShot();
    if (Object* o = label.get()) o->destroy();
    if (StageManager* m = world().instance<StageManager>()) m->SummonStart();
}

void GameManager::PushPause() {
    SEManager::uise(kPauseSound);
    // The sound has already played, but only a battle in Play is paused. During a hero's fall the
    // death sequence owns the time scale, and a pause would take it away.
    if (game().heroes.fallShowing || game().run.state != GameState::Play) return;
    world().setTimeScale(0);
    game().run.state = GameState::Pause;
    setShown(PauseCanvas, true);
    setShown(PauseWindowPrefab, true);
    setShown(ResaultWindowPrefab, false);
}

void GameManager::PushPauseClose() {
    SEManager::uise(kButtonSound);
    // The side may have been changed in the pause window, which saves the choice but leaves moving
    // the button to this call.
    SetTotchButtonPosi();
    game().run.state = GameState::Play;
    world().setTimeScale(1);
    setShown(PauseWindowPrefab, false);
    setShown(PauseCanvas, false);
}

void GameManager::PushResume() { PushPauseClose(); }

// Play here and Wait after a result both differ from Pause, so fixedUpdate does not stop time
// again while the screen closes.
void GameManager::PushRetry() { retry(GameState::Play, PauseWindowPrefab); }

void GameManager::ResaultPushRetry() { retry(GameState::Wait, ResaultWindowPrefab); }

void GameManager::retry(GameState state, const ObjRef& window) {
    SEManager::uise(kButtonSound);
    coverScreen();
    // Must be set before StageStart runs: left at Pause, the next physics step would put the scale
    // back to 0.
    game().run.state = state;
    startSequence("StageStart", StageStart());
    setShown(window, false);
}

Sequence GameManager::StageStart() {
    world().setTimeScale(1);
    // Lasts as long as the cover takes to close, so the scene is changed behind a closed screen.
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
    // Leaves Pause together with the scale, for the same reason as in retry.
    game().run.state = GameState::Wait;
    world().setTimeScale(1);
    co_await wait(kCoverClose);
    world().loadScene("Home");
}

void GameManager::LvUPPoPShow(int num) { startSequence("LvUPPoPCor", LvUPPoPCor(num)); }

// num is a hero index, 0 or 1, and is not checked. The pop-up hangs on that hero's marker and
// grows from 0.8 to 1.2 over the 0.8 seconds it lives.
Sequence GameManager::LvUPPoPCor(int num) {
    Object* anchor = game().battle.heroMarkers[size_t(num)].get();
    if (!anchor || !LvUPPoP) co_return;
    Object& o = world().instantiate(*LvUPPoP, anchor, kPopUpPosi);
    o.scale = {kPopUpFrom, kPopUpFrom, kPopUpFrom};
    world().tweens().scaleTo(o, {kPopUpTo, kPopUpTo, kPopUpTo}, kPopUpSeconds);
    // The pop-up may have been removed during the wait, so it is looked up again before it is
    // destroyed.
    ObjRef popUp(o);
    co_await wait(kPopUpSeconds);
    if (Object* p = popUp.get()) p->destroy();
}

void GameManager::DefeatBoss() {
    // The stage's own script decides what follows a boss; with no manager or no script the event
    // is dropped.
    if (StageManager* m = world().instance<StageManager>())
        if (StageSummon* s = m->script(game().run.stage)) s->DefeatBoss();
}

// The run is over: the result window banks it, the score is kept and reported.
void GameManager::OpenResault() {
    game().run.state = GameState::Clear;
    setShown(PauseCanvas, true);
    if (ResaultWindow* r = world().instance<ResaultWindow>()) r->SetStart();
    setShown(PauseWindowPrefab, false);
    setShown(ResaultWindowPrefab, false);
    // Stores the record at once, while the result window reaches its own record check only after
    // several waits and then normally finds nothing higher to write.
    SendScore();
}

void GameManager::SendScore() {
    // Guards the index into highScores. Outside the known stages nothing is recorded or reported,
    // though the save call is still made; a known stage reports its score even when it is no
    // record.
    const bool known = game().run.stage >= 0 && game().run.stage <= kLastStage;
    if (known && game().run.score > game().progress.highScores[size_t(game().run.stage)]) game().progress.highScores[size_t(game().run.stage)] = game().run.score;
    SaveLoad::SaveKey("HiScore");
    if (known) world().services().reportScore(game().run.stage, game().run.score);
}

void GameManager::CheckNextStage() {
    // Only the newest open stage can open another: with openStage 1, a run on stage 1 may open
    // stage 2, while a replay of stage 0 changes nothing. The last stage opens none.
    if (game().run.stage < 0 || game().run.stage >= kLastStage || game().progress.openStage != game().run.stage) return;
    // Tests the record, not this run's score, so the record has to be written before this is
    // called.
    if (game().progress.highScores[size_t(game().run.stage)] < kNextStageScore) return;
    game().progress.openStage = game().run.stage + 1;
    SaveLoad::SaveKey("OpenStage");
    game().progress.reviewDue = true;
    SaveLoad::SaveKey("ReviewReady");
}

void GameManager::SetTotchButtonPosi() {
    const int side = game().settings.swapButtonSide;
    // Any other value would index outside the two positions; the button then stays where it is.
    if (side != 0 && side != 1) return;
    if (Object* b = TotchButtonObj.get()) b->position = PauseWindow::ButtonPosition[size_t(side)];
}

// Adds to this run's count only; the lasting total changes when the result window banks the run.
void GameManager::GetCoinCount(int num) {
    game().run.coins += num;
    if (Label* l = CoinText.get()) l->setNumber(game().run.coins);
}

void GameManager::GetScoreCount(int num) {
    game().run.score += num;
    if (Label* l = ScoreText.get()) l->setNumber(game().run.score);
}

void GameManager::GetMasekiCount(int num) {
    game().run.gems += num;
    if (Label* l = MasekiText.get()) l->setNumber(game().run.gems);
}

void GameManager::SetCosATK() {
    for (size_t h = 0; h < 2; ++h) {
        const int c = session(World::current()).progress.costume[h];
        // Levels lie four to a hero, as the portraits do: hero 1 in costume 3 reads index 7. The
        // level itself is the attack bonus.
        const int level = session(World::current()).progress.costumeLevels[h * 4 + size_t(c)];
        session(World::current()).heroes.costumeFrontAttack[h] = level;
        session(World::current()).heroes.costumeBackAttack[h] = c == 0 ? 0 : level;   // the default costume adds to the front shot only
    }
}

}  // namespace qb
