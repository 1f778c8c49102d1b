/*
 * Banks a finished run and presents it. SetStart begins a sequence that fills the labels, adds the
 * run to the lasting progress, saves, decides on a bonus and only then grows the window. The
 * shared resultBonus links the rest: 0 means no offer, 1 an open offer, 2 a bonus taken, and
 * fixedUpdate polls it to change the display. Retry and home are passed to the manager, which
 * loads the scenes.
 */
#include "flow/ResaultWindow.h"

#include <string>

#include "flow/GameManager.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/AdsReword.h"
#include "state/SaveLoad.h"
#include "services/AudioManager.h"
#include "services/SEManager.h"
#include "state/SingleInstance.h"

namespace qb {
namespace {

void setNumber(const Ref<Label>& l, int n) {
    if (Label* p = l.get()) p->setNumber(n);
}

}  // namespace



void ResaultWindow::awake() {
    // Clears the state an earlier result left behind; a leftover 2 would show the bonus as taken
    // before any offer.
    game().windows.resultBonus = 0;
    becomeInstance(*this, false);
}

// Polling lets the bonus be granted elsewhere: whoever sets the state to 2 need not know this
// window.
void ResaultWindow::fixedUpdate() {
    if (game().windows.resultBonus != 2) {
        showChest(0);
        return;
    }
    setShown(RewordWindow, false);
    setShown(GetButtonMask, true);
    // With 120 coins and a bonus of 120 the arguments are 240 and 120, the new total and the part
    // added. For gems the bonus is always 1.
    if (Label* l = CoinText.get()) l->setText(AdsReword::bonusText(game().run.coins + game().windows.resultBonusCoins, game().run.coins));
    if (Label* l = GemText.get()) l->setText(AdsReword::bonusText(game().run.gems + 1, 1));
    showChest(1);
}

void ResaultWindow::showChest(size_t which) {
    // The index is not checked, so TresureSprite needs two entries: 0 before the bonus is taken, 1
    // after.
    if (Picture* p = Tresureimage.get()) p->setSprite(TresureSprite[which]);
}

void ResaultWindow::SetStart() { startSequence("SetStartCor", SetStartCor()); }

// Everything is banked and saved before the window grows into view: leaving the game while it
// grows loses nothing.
Sequence ResaultWindow::SetStartCor() {
    AudioManager::SetBGM(kResultMusic);
    game().heroes.front = 0;
    co_await wait(kStep);
    setNumber(CoinText, game().run.coins);
    setNumber(ScoreText, game().run.score);
    setNumber(GemText, game().run.gems);
    co_await wait(kStep);
    // These are additions, so the sequence must run once for each finished run; a second pass
    // would bank the same coins, gems and kills again.
    game().progress.coins += game().run.coins;
    game().progress.gems += game().run.gems;
    game().progress.totalCoins += game().run.coins;
    game().progress.totalKills += game().run.kills;
    // Raised before CheckIsReword, whose count therefore includes this run.
    game().progress.runsPlayed += 1;
    co_await wait(kStep);
    if (game().run.coins > game().progress.bestRunCoins) game().progress.bestRunCoins = game().run.coins;
    co_await wait(kStep);
    // Has to come before CheckNextStage, which compares the stored record with the score needed.
    SetHiScore();
    co_await wait(kStep);
    SaveLoad::CoinSave();
    SaveLoad::MasekiSave();
    co_await wait(kStep);
    SaveLoad::ConditionSave();
    if (GameManager* gm = world().instance<GameManager>()) gm->CheckNextStage();
    co_await wait(kStep);
    CheckIsReword();
    // Makes sure the offer starts out closed; its closing sound plays here too.
    CloseRewordWindow();
    co_await wait(kStep);
    world().tweens().scaleTo(object(), {1, 1, 1}, kGrowSeconds);
}

void ResaultWindow::SetHiScore() {
    if (game().run.stage < 0 || size_t(game().run.stage) >= game().progress.highScores.size()) return;
    int& best = game().progress.highScores[size_t(game().run.stage)];
    // An equal score is no new record and causes no save.
    if (best >= game().run.score) return;
    best = game().run.score;
    SaveLoad::HiScoreSave();
}

void ResaultWindow::CheckIsReword() {
    // The offer appears when the run count leaves the remainder kBonusRun on division by
    // kBonusEvery.
    if (game().progress.runsPlayed % kBonusEvery != kBonusRun) {
        setShown(RewordObj, false);
        return;
    }
    setShown(RewordObj, true);
    // The bonus equals the run's own coins, so taking it doubles them: 120 becomes 240.
    game().windows.resultBonusCoins = game().run.coins;
    setNumber(RewordCoinText, game().windows.resultBonusCoins);
    setShown(GetButtonMask, false);
    game().windows.resultBonusOpen = true;
    game().windows.resultBonus = 1;
}

void ResaultWindow::OpenRewordWindow() {
    if (game().windows.resultBonus != 1) return;
    setShown(RewordWindow, true);
    SEManager::uise(0);
}

void ResaultWindow::CloseRewordWindow() {
    setShown(RewordWindow, false);
    SEManager::uise(2);
}

// The bonus can be taken once: after it the state is 2 until the next result window.
void ResaultWindow::GetRewordButton() {
    if (game().windows.resultBonus != 1) return;
    // Set before the call, so that the kind of bonus is already known when the reward is handled.
    game().windows.bonusKind = AdsReword::kResultBonus;
    AdsReword::ShowRewardResult();
}

void ResaultWindow::PushRetry() {
    if (GameManager* gm = world().instance<GameManager>()) gm->ResaultPushRetry();
    SEManager::uise(3);
}

void ResaultWindow::PushBackHome() {
    if (GameManager* gm = world().instance<GameManager>()) gm->ResaultPushBackHome();
    SEManager::uise(3);
}

void ResaultWindow::ShowRanking() { world().services().showLeaderboards(); }

void registerResultFields() {
    // Makes repeated calls harmless: the flag is added by the first one only.
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("ResaultWindow.instance", [] { return hasInstance<ResaultWindow>(); });
}

}  // namespace qb
