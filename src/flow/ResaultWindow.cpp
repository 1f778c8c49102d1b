#include "flow/ResaultWindow.h"

#include <string>

#include "flow/GameManager.h"
#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/AdsReword.h"
#include "progression/SaveLoad.h"
#include "services/AudioManager.h"
#include "services/SEManager.h"
#include "services/SingleInstance.h"

namespace qb {
namespace {

void setNumber(const Ref<Label>& l, int n) {
    if (Label* p = l.get()) p->setNumber(n);
}

}  // namespace

Ref<ResaultWindow> ResaultWindow::instance;
int ResaultWindow::isGetReword = 0;
bool ResaultWindow::isReword = false;
int ResaultWindow::GetRewordCoin = 0;

ResaultWindow::~ResaultWindow() { releaseInstance(*this, instance); }

void ResaultWindow::awake() {
    isGetReword = 0;
    becomeInstance(*this, instance, false);
}

void ResaultWindow::fixedUpdate() {
    if (isGetReword != 2) {
        showChest(0);
        return;
    }
    setShown(RewordWindow, false);
    setShown(GetButtonMask, true);
    using G = GameManager;
    if (Label* l = CoinText.get()) l->setText(AdsReword::bonusText(G::GetCoin + GetRewordCoin, G::GetCoin));
    if (Label* l = GemText.get()) l->setText(AdsReword::bonusText(G::GetMaseki + 1, 1));
    showChest(1);
}

void ResaultWindow::showChest(size_t which) {
    if (Picture* p = Tresureimage.get()) p->setSprite(TresureSprite[which]);
}

void ResaultWindow::SetStart() { startSequence("SetStartCor", SetStartCor()); }

// Everything is banked and saved before the window grows into view: leaving the game while it
// grows loses nothing.
Sequence ResaultWindow::SetStartCor() {
    using G = GameManager;
    using P = PlayerStatus;
    AudioManager::SetBGM(kResultMusic);
    TotchChange::nowFrontChara = 0;
    co_await wait(kStep);
    setNumber(CoinText, G::GetCoin);
    setNumber(ScoreText, G::GetScore);
    setNumber(GemText, G::GetMaseki);
    co_await wait(kStep);
    P::Havecoin += G::GetCoin;
    P::HaveMaseki += G::GetMaseki;
    G::GetTotalCoin += G::GetCoin;
    G::DefeatTotalEnemyCount += G::DefeatEnemyCount;
    G::PlayCountTotal += 1;
    co_await wait(kStep);
    if (G::GetCoin > G::GetMAXCoin) G::GetMAXCoin = G::GetCoin;
    co_await wait(kStep);
    SetHiScore();
    co_await wait(kStep);
    SaveLoad::CoinSave();
    SaveLoad::MasekiSave();
    co_await wait(kStep);
    SaveLoad::ConditionSave();
    if (GameManager* gm = G::instance.get()) gm->CheckNextStage();
    co_await wait(kStep);
    CheckIsReword();
    CloseRewordWindow();
    co_await wait(kStep);
    world().tweens().scaleTo(object(), {1, 1, 1}, kGrowSeconds);
}

void ResaultWindow::SetHiScore() {
    using G = GameManager;
    if (G::StageNum < 0 || size_t(G::StageNum) >= G::HiScore.size()) return;
    int& best = G::HiScore[size_t(G::StageNum)];
    if (best >= G::GetScore) return;
    best = G::GetScore;
    SaveLoad::HiScoreSave();
}

void ResaultWindow::CheckIsReword() {
    if (GameManager::PlayCountTotal % kBonusEvery != kBonusRun) {
        setShown(RewordObj, false);
        return;
    }
    setShown(RewordObj, true);
    GetRewordCoin = GameManager::GetCoin;
    setNumber(RewordCoinText, GetRewordCoin);
    setShown(GetButtonMask, false);
    isReword = true;
    isGetReword = 1;
}

void ResaultWindow::OpenRewordWindow() {
    if (isGetReword != 1) return;
    setShown(RewordWindow, true);
    SEManager::uise(0);
}

void ResaultWindow::CloseRewordWindow() {
    setShown(RewordWindow, false);
    SEManager::uise(2);
}

// The bonus can be taken once: after it the state is 2 until the next result window.
void ResaultWindow::GetRewordButton() {
    if (isGetReword != 1) return;
    AdsReword::type = AdsReword::kResultBonus;
    AdsReword::ShowRewardResult();
}

void ResaultWindow::PushRetry() {
    if (GameManager* gm = GameManager::instance.get()) gm->ResaultPushRetry();
    SEManager::uise(3);
}

void ResaultWindow::PushBackHome() {
    if (GameManager* gm = GameManager::instance.get()) gm->ResaultPushBackHome();
    SEManager::uise(3);
}

void ResaultWindow::ShowRanking() { world().services().showLeaderboards(); }

void registerResultFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("ResaultWindow.instance", [] { return ResaultWindow::instance.alive(); });
    f.add("ResaultWindow.isGetReword", ResaultWindow::isGetReword);
    f.add("ResaultWindow.isReword", ResaultWindow::isReword);
    f.add("ResaultWindow.GetRewordCoin", ResaultWindow::GetRewordCoin);
    f.add("AdsReword.type", AdsReword::type);
}

}  // namespace qb
