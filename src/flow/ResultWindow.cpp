/*
 * Turns the figures of a finished run into lasting progress and shows them. RunManager is looked
 * up for the next stage's opening and for leaving the window; the rest runs through the session.
 * SetStartCor works in a fixed order of labels, totals, record, saves, bonus and growth. After
 * that the window reacts to resultBonus, which moves from 0 to 1 when a bonus is offered and
 * stands at 2 once it is taken.
 */
#include "flow/ResultWindow.h"

#include <string>

#include "flow/RunManager.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/BonusReward.h"
#include "state/SaveLoad.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"
#include "state/SingleInstance.h"

namespace qb {
namespace {

void setNumber(const Ref<Label>& l, int n) {
    if (Label* p = l.get()) p->setNumber(n);
}

}  // namespace



void ResultWindow::awake() {
    // Must not keep a 2 from the previous result, or fixedUpdate would show the taken bonus from
    // the first step.
    game().windows.resultBonus = 0;
    becomeInstance(*this, false);
}

void ResultWindow::fixedUpdate() {
    // Both 0 and 1 show the first chest picture, so an open offer looks no different here from
    // none.
    if (game().windows.resultBonus != 2) {
        showChest(0);
        return;
    }
    setShown(RewordWindow, false);
    setShown(GetButtonMask, true);
    // The second argument can use the run's coins because CheckIsReword made the bonus equal to
    // them: 50 coins give 100 and 50.
    if (Label* l = CoinText.get()) l->setText(BonusReward::bonusText(game().run.coins + game().windows.resultBonusCoins, game().run.coins));
    if (Label* l = GemText.get()) l->setText(BonusReward::bonusText(game().run.gems + 1, 1));
    showChest(1);
}

void ResultWindow::showChest(size_t which) {
    // Called with 0 and 1 only, which the sprite list must both hold, as no range is checked.
    if (Picture* p = Tresureimage.get()) p->setSprite(TresureSprite[which]);
}

void ResultWindow::SetStart() { startSequence("SetStartCor", SetStartCor()); }

// Everything is banked and saved before the window grows into view: leaving the game while it
// grows loses nothing.
Sequence ResultWindow::SetStartCor() {
    MusicPlayer::SetBGM(kResultMusic);
    game().heroes.front = 0;
    co_await wait(kStep);
    // The labels show the run alone, without the bonus; fixedUpdate rewrites coins and gems once
    // that is taken.
    setNumber(CoinText, game().run.coins);
    setNumber(ScoreText, game().run.score);
    setNumber(GemText, game().run.gems);
    co_await wait(kStep);
    // Adds to the stored totals and does not check for an earlier call, so SetStart belongs to the
    // end of a run and nowhere else.
    game().progress.coins += game().run.coins;
    game().progress.gems += game().run.gems;
    game().progress.totalCoins += game().run.coins;
    game().progress.totalKills += game().run.kills;
    game().progress.runsPlayed += 1;
    co_await wait(kStep);
    // A strict comparison: matching the best run changes nothing.
    if (game().run.coins > game().progress.bestRunCoins) game().progress.bestRunCoins = game().run.coins;
    co_await wait(kStep);
    SetHiScore();
    co_await wait(kStep);
    SaveLoad::CoinSave();
    SaveLoad::MasekiSave();
    co_await wait(kStep);
    SaveLoad::ConditionSave();
    // Depends on SetHiScore above, because the next stage opens on the stored record.
    if (RunManager* gm = world().instance<RunManager>()) gm->CheckNextStage();
    co_await wait(kStep);
    CheckIsReword();
    CloseRewordWindow();
    co_await wait(kStep);
    world().tweens().scaleTo(object(), {1, 1, 1}, kGrowSeconds);
}

void ResultWindow::SetHiScore() {
    // A stage without an entry in highScores is skipped, so the reference below stays within the
    // array.
    if (game().run.stage < 0 || size_t(game().run.stage) >= game().progress.highScores.size()) return;
    int& best = game().progress.highScores[size_t(game().run.stage)];
    if (best >= game().run.score) return;
    best = game().run.score;
    SaveLoad::HiScoreSave();
}

void ResultWindow::CheckIsReword() {
    // runsPlayed was raised earlier in the sequence, so the current run counts towards the
    // remainder.
    if (game().progress.runsPlayed % kBonusEvery != kBonusRun) {
        setShown(RewordObj, false);
        return;
    }
    setShown(RewordObj, true);
    game().windows.resultBonusCoins = game().run.coins;
    setNumber(RewordCoinText, game().windows.resultBonusCoins);
    // Shown again by fixedUpdate when the state reaches 2, after which the offer is closed.
    setShown(GetButtonMask, false);
    game().windows.resultBonusOpen = true;
    game().windows.resultBonus = 1;
}

void ResultWindow::OpenRewordWindow() {
    // Refuses to open without an offer, and also after the bonus has been taken.
    if (game().windows.resultBonus != 1) return;
    setShown(RewordWindow, true);
    SoundEffects::uise(0);
}

void ResultWindow::CloseRewordWindow() {
    setShown(RewordWindow, false);
    SoundEffects::uise(2);
}

// The bonus can be taken once: after it the state is 2 until the next result window.
void ResultWindow::GetRewordButton() {
    if (game().windows.resultBonus != 1) return;
    // Tells the shared reward code which bonus is meant, so it has to precede the call.
    game().windows.bonusKind = BonusReward::kResultBonus;
    BonusReward::ShowRewardResult();
}

void ResultWindow::PushRetry() {
    // The manager covers the screen, waits and loads the scene; without one only the sound plays.
    if (RunManager* gm = world().instance<RunManager>()) gm->ResaultPushRetry();
    SoundEffects::uise(3);
}

void ResultWindow::PushBackHome() {
    if (RunManager* gm = world().instance<RunManager>()) gm->ResaultPushBackHome();
    SoundEffects::uise(3);
}

void ResultWindow::ShowRanking() { world().services().showLeaderboards(); }

void registerResultFields() {
    auto& f = SharedFields::instance();
    // The key keeps the spelling "ResaultWindow" although ResultWindow is tested; readers look it
    // up by that exact text.
    f.addFlag("ResaultWindow.instance", [] { return hasInstance<ResultWindow>(); });
}

}  // namespace qb
