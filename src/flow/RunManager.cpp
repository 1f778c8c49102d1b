/*
 * Runs a battle from scene start to scene change. Creation resets the state to Wait and connects
 * the battle events; StartSet then clears the run step by step and hands over to StartDirection,
 * which sets Play and starts guns and stage. From there events feed the totals, buttons pause or
 * leave, and the fall of both heroes opens the result. The shared run.state ties these together:
 * it decides the time scale in fixedUpdate and whether a pause is accepted, so each path sets it
 * before it waits or shows a window.
 */
#include "flow/RunManager.h"

#include "flow/ScreenCover.h"
#include "flow/PauseWindow.h"
#include "flow/ResultWindow.h"
#include "stages/StageManager.h"
#include "heroes/ExpGauge.h"
#include "heroes/HeroAnimation.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/HomeManager.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"
#include "progression/Tutorial.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"
#include "stages/StageSummoner.h"

namespace qb {
namespace {

// kCoverClose is both the length of the closing fade and the wait before loadScene, so the scene
// changes once the screen is covered.
constexpr double kCoverOpen = 0.5, kCoverClose = 0.5;
constexpr int kPauseSound = 0, kButtonSound = 3;
constexpr double kDirectionBeat = 1;           // fade, tutorial and "Ready..." each take one
constexpr double kStartGrow = 0.5;
constexpr int kBattleTutorial = 2;
constexpr Vec3 kPopUpPosi{0, 150, 0};
constexpr float kPopUpFrom = 0.8f, kPopUpTo = 1.2f;
constexpr double kPopUpSeconds = 0.8;

// Without a cover in the world nothing fades, but the callers still wait and change scene.
void coverScreen() {
    if (ScreenCover* f = World::current().instance<ScreenCover>()) f->FadeIn(kCoverClose);
}

}  // namespace



void RunManager::awake() {
    // A refused duplicate leaves before connecting; otherwise every coin, gem and score event
    // would be added twice.
    if (!becomeInstance(*this, false)) return;
    // Nothing may pause a run that has not started, whatever the last scene left in the state.
    game().run.state = GameState::Wait;
    BattleEvents& events = game().events;
    events.heroLeveled.connect(*this, &RunManager::LvUPPoPShow);
    events.bothHeroesFell.connect(*this, &RunManager::OpenResault);
    events.coinsCollected.connect(*this, &RunManager::GetCoinCount);
    events.gemsCollected.connect(*this, &RunManager::GetMasekiCount);
    events.scored.connect(*this, &RunManager::GetScoreCount);
}

void RunManager::start() {
    game().run.state = GameState::Wait;
    startSequence("StartSet", StartSet());
}

void RunManager::fixedUpdate() {
    // A hero's death sequence owns the time scale while it runs.
    if (game().heroes.fallShowing) return;
    // Every state but Pause gives 1, so a scale set elsewhere lasts only until the next fixed
    // update, unless fallShowing holds this method off.
    world().setTimeScale(game().run.state == GameState::Pause ? 0 : 1);
}

// Spreads the reset over eleven waits of 0.05, about 0.55 seconds of game time. The order matters:
// totals are zeroed before the labels read them, and SetCosATK fills the attack bonuses before
// StartDirection lets the guns fire.
Sequence RunManager::StartSet() {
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
    // The stage index counts from 0, so stage 0 is shown as "Stage1".
    if (Label* l = StageText.get()) l->setText("Stage" + std::to_string(game().run.stage + 1));
    game().heroes.exp[0] = game().heroes.exp[1] = 0;
    game().heroes.level[0] = game().heroes.level[1] = 1;
    co_await wait(kStartStep);
    // SetGauge clamps to the gauge's current maximum; 0 fits whatever maximum is still set, so the
    // real one may follow later.
    for (const ObjRef& g : game().battle.expGauges)
        if (ExpGauge* gauge = g ? g->get<ExpGauge>() : nullptr) {
            gauge->SetGauge(0);
            gauge->SetLvText(1);
        }
    co_await wait(kStartStep);
    // The slot in expGauges is also the hero index, which picks that hero's experience need as the
    // maximum.
    for (int h = 0; h < 2; ++h)
        if (Object* g = game().battle.expGauges[size_t(h)].get()) g->get<ExpGauge>()->ReflectGaugeMax(h);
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

void RunManager::showPortrait(int h) {
    Picture* p = StandImage[size_t(h)].get();
    // Each hero has four portraits in a row: hero 1 in costume 2 takes entry 1 * 4 + 2 = 6. An
    // index beyond the list leaves the picture as it was.
    const size_t index = size_t(h * 4 + game().progress.costume[size_t(h)]);
    if (!p || index >= StandImages.size()) return;
    p->show(StandImages[index]);
    p->size = p->size * 2;
}

// Takes 3.5 seconds of game time: three beats of 1 and the growth of "START" in 0.5. The state
// stays Wait until the end, so PushPause refuses throughout.
Sequence RunManager::StartDirection() {
    if (ScreenCover* f = world().instance<ScreenCover>()) f->FadeOut(kCoverOpen);
    MusicPlayer::SetBGM(game().run.stage);
    co_await wait(kDirectionBeat);
    if (game().progress.runsPlayed == 0) {
        // The very first run: the battle tutorial holds time at 0 until it is closed.
        game().windows.tutorialKind = kBattleTutorial;
        if (TutrialPrefab) world().instantiate(*TutrialPrefab, game().battle.uiCanvas.get());
    }
    co_await wait(kDirectionBeat);
    // Stays empty when there is no template; the later steps test the handle and skip the label,
    // while the timing remains the same.
    ObjRef label;
    if (DirectionObj) {
        Object& o = world().instantiate(*DirectionObj, game().battle.uiCanvas.get());
        if (auto* l = o.get<Label>()) l->setText("Ready...");
        world().tweens().scaleTo(o, {1, 1, 1}, kDirectionBeat);
        label = o;
    }
    co_await wait(kDirectionBeat);
    if (Object* o = label.get()) {
        // Back to zero, because the first tween left the label at full size and "START" has to
        // grow again.
        o->scale = {0, 0, 0};
        if (auto* l = o->get<Label>()) l->setText("START");
        world().tweens().scaleTo(*o, {1, 1, 1}, kStartGrow);
    }
    co_await wait(kStartGrow);
    // Play comes before the guns and the stage script start, so pausing is possible from the first
    // shot on.
    game().run.state = GameState::Play;
    if (FirstHeroGun* s = playerShot.get()) s->StartShot();
    if (SecondHeroGun* s = playerShot1.get()) s->StartShot();
    if (Object* o = label.get()) o->destroy();
    if (StageManager* m = world().instance<StageManager>()) m->SummonStart();
}

void RunManager::PushPause() {
    // The sound answers every press, even one refused below.
    SoundEffects::uise(kPauseSound);
    // Leaving the battle, nothing would ever resume it: the cover is closing over the window.
    if (leaving_ || game().heroes.fallShowing || game().run.state != GameState::Play) return;
    world().setTimeScale(0);
    game().run.state = GameState::Pause;
    setShown(PauseCanvas, true);
    setShown(PauseWindowPrefab, true);
    hideWindow(ResaultWindowPrefab);
}

// A window hidden while it grows in stays hidden: its tween goes with it.
void RunManager::hideWindow(const ObjRef& window) {
    if (Object* o = window.get()) world().tweens().stopAllOn(*o);
    setShown(window, false);
}

void RunManager::PushPauseClose() {
    SoundEffects::uise(kButtonSound);
    // Places the button again, so a side chosen while paused takes effect on closing.
    SetTotchButtonPosi();
    game().run.state = GameState::Play;
    world().setTimeScale(1);
    setShown(PauseWindowPrefab, false);
    setShown(PauseCanvas, false);
}

void RunManager::PushResume() { PushPauseClose(); }

void RunManager::PushRetry() { retry(GameState::Play, PauseWindowPrefab); }

void RunManager::ResaultPushRetry() { retry(GameState::Wait, ResaultWindowPrefab); }

// Shared by both retry buttons. From the pause window the state becomes Play, otherwise
// fixedUpdate would set time back to 0 and StageStart's wait would not end; from the result window
// it becomes Wait.
void RunManager::retry(GameState state, const ObjRef& window) {
    SoundEffects::uise(kButtonSound);
    coverScreen();
    // Needed because a retry out of the pause sets Play, which PushPause would otherwise accept
    // during the fade.
    leaving_ = true;
    game().run.state = state;
    startSequence("StageStart", StageStart());
    hideWindow(window);
}

Sequence RunManager::StageStart() {
    // Must come before the wait: waits run on game time, and a paused battle has stopped it.
    world().setTimeScale(1);
    co_await wait(kCoverClose);
    setShown(PauseCanvas, false);
    world().loadScene("Battle");
}

void RunManager::PushBackHome() { backHome(PauseWindowPrefab); }

void RunManager::ResaultPushBackHome() { backHome(ResaultWindowPrefab); }

void RunManager::backHome(const ObjRef& window) {
    SoundEffects::uise(kButtonSound);
    coverScreen();
    leaving_ = true;
    hideWindow(window);
    startSequence("BackHome", BackHome());
}

// Leaves Pause first, so that fixedUpdate keeps the scale at 1 while the cover closes.
Sequence RunManager::BackHome() {
    game().run.state = GameState::Wait;
    world().setTimeScale(1);
    co_await wait(kCoverClose);
    world().loadScene("Home");
}

void RunManager::LvUPPoPShow(int num) { startSequence("LvUPPoPCor", LvUPPoPCor(num)); }

// num is the hero index. The pop-up is a child of that hero's marker, 150 above it, and grows from
// 0.8 to 1.2 in 0.8 seconds before it is removed.
Sequence RunManager::LvUPPoPCor(int num) {
    Object* anchor = game().battle.heroMarkers[size_t(num)].get();
    if (!anchor || !LvUPPoP) co_return;
    Object& o = world().instantiate(*LvUPPoP, anchor, kPopUpPosi);
    o.scale = {kPopUpFrom, kPopUpFrom, kPopUpFrom};
    world().tweens().scaleTo(o, {kPopUpTo, kPopUpTo, kPopUpTo}, kPopUpSeconds);
    // Held as a handle, since the pop-up may be destroyed with its parent during the wait.
    ObjRef popUp(o);
    co_await wait(kPopUpSeconds);
    if (Object* p = popUp.get()) p->destroy();
}

// The run is over: the result window banks it, the score is kept and reported.
void RunManager::OpenResault() {
    // Clear makes PushPause refuse, yet fixedUpdate still runs time at 1, so the result can
    // animate.
    game().run.state = GameState::Clear;
    setShown(PauseCanvas, true);
    if (ResultWindow* r = world().instance<ResultWindow>()) r->SetStart();
    setShown(PauseWindowPrefab, false);
    hideWindow(ResaultWindowPrefab);
    SendScore();
}

// Only a higher score replaces the stored one: 950 over 800 is kept, an equal score changes
// nothing. The run's own score is reported even when it is no record. A stage outside 0 to 3 is
// neither recorded nor reported.
void RunManager::SendScore() {
    const bool known = game().run.stage >= 0 && game().run.stage <= kLastStage;
    if (known && game().run.score > game().progress.highScores[size_t(game().run.stage)]) game().progress.highScores[size_t(game().run.stage)] = game().run.score;
    SaveLoad::SaveKey("HiScore");
    if (known) world().services().reportScore(game().run.stage, game().run.score);
}

// Opens one stage at a time, and only from the newest open one: with openStage 1, a high score of
// 1000 on stage 1 opens stage 2, while replaying stage 0 opens nothing. It reads the stored high
// score, not the current run's, and the last stage has no successor.
void RunManager::CheckNextStage() {
    if (game().run.stage < 0 || game().run.stage >= kLastStage || game().progress.openStage != game().run.stage) return;
    if (game().progress.highScores[size_t(game().run.stage)] < kNextStageScore) return;
    game().progress.openStage = game().run.stage + 1;
    SaveLoad::SaveKey("OpenStage");
    game().progress.reviewDue = true;
    SaveLoad::SaveKey("ReviewReady");
}

void RunManager::SetTotchButtonPosi() {
    const int side = game().settings.swapButtonSide;
    // Any other value would index past the two positions, so the button stays where it is.
    if (side != 0 && side != 1) return;
    if (Object* b = TotchButtonObj.get()) b->position = PauseWindow::ButtonPosition[size_t(side)];
}

// Like the two handlers below, changes the run total first and then shows it; a missing label
// costs only the display.
void RunManager::GetCoinCount(int num) {
    game().run.coins += num;
    if (Label* l = CoinText.get()) l->setNumber(game().run.coins);
}

void RunManager::GetScoreCount(int num) {
    game().run.score += num;
    if (Label* l = ScoreText.get()) l->setNumber(game().run.score);
}

void RunManager::GetMasekiCount(int num) {
    game().run.gems += num;
    if (Label* l = MasekiText.get()) l->setNumber(game().run.gems);
}

// Turns the worn costume's level into attack bonuses. Hero 1 in costume 2 reads costumeLevels[6];
// a level of 3 gives front 3 and back 3, while costume 0 at level 3 gives front 3 and back 0.
void RunManager::SetCosATK() {
    for (size_t h = 0; h < 2; ++h) {
        const int c = session(World::current()).progress.costume[h];
        const int level = session(World::current()).progress.costumeLevels[h * 4 + size_t(c)];
        session(World::current()).heroes.costumeFrontAttack[h] = level;
        session(World::current()).heroes.costumeBackAttack[h] = c == 0 ? 0 : level;   // the default costume adds to the front shot only
    }
}

}  // namespace qb
