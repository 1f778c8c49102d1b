/*
 * Runs a timed reward as a cycle kept in the saved progress: status 0 is idle, 1 counting down, 2
 * ready to collect. SetButton stores an end time and starts the countdown, update polls the clock
 * until becomeReady takes over, and GetButton pays and returns to idle. The end is an absolute
 * time, so StartSet can resume whichever state was stored. While the reward is ready it can be
 * doubled once, by way of BonusReward, which calls back into RewordQuitGet.
 */
#include "progression/AwayReward.h"

#include <cmath>
#include <cstdio>

#include "progression/BonusReward.h"
#include "progression/HomeManager.h"
#include "services/SoundEffects.h"
#include "state/SaveLoad.h"
#include "state/SingleInstance.h"

namespace qb {

namespace {
constexpr double kWindowTween = 0.1;
constexpr int64_t kMinute = 60'000;
}  // namespace

void AwayReward::awake() { becomeInstance(*this, false); }

void AwayReward::start() { startSequence("StartSet", StartSet()); }

std::string AwayReward::rewardText(int coins, bool doubled) {
    if (!doubled) return std::to_string(coins);
    // The coins passed in are the undoubled amount; doubling happens only here and in the payout.
    return BonusReward::bonusText(2 * coins, coins);
}

std::string AwayReward::countdownText(int64_t ms) {
    // Part seconds are dropped and hours are not wrapped into days: 3,725,999 ms gives 3725 s,
    // shown as 01:02:05.
    const int64_t s = ms > 0 ? ms / 1000 : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (long long)(s / 3600), (long long)(s / 60 % 60),
                  (long long)(s % 60));
    return buf;
}

void AwayReward::showStatus(int shown) {
    for (size_t i = 0; i < StatusTxt.size(); ++i)
        if (Label* l = StatusTxt[i].get()) l->object().scale = i == size_t(shown) ? Vec3{1, 1, 1} : Vec3{0, 0, 0};
}

// Time left of a running reward. A clock set back cannot stretch the wait beyond the chosen
// duration: the end is brought forward to now + duration and kept, so nothing is ever granted
// early and the countdown never shows more than was chosen.
int64_t AwayReward::msLeft() {
    AwayRewardState& a = game().progress.away;
    const DateTime now = world().clock().utcNow();
    // The clamp keeps a stored duration outside 0 to 4 from indexing past the table.
    const int64_t longest = leavingtime[size_t(std::clamp(a.duration, 0, 4))] * kMinute;
    // With a 60 minute choice and 50 minutes left, setting the clock back two hours would leave
    // 170 minutes; the end is then moved to 60 minutes from now.
    if (a.readyAt.ms - now.ms > longest) {
        a.readyAt.ms = now.ms + longest;
        SaveLoad::SaveKey("endtime");
    }
    return a.readyAt.ms - now.ms;
}

Sequence AwayReward::StartSet() {
    co_await wait(0.1);
    // Progress is read after the wait, so a countdown that update has finished meanwhile is seen
    // here as status 2.
    AwayRewardState& a = game().progress.away;
    setShown(Mask, a.doubled);
    setShown(QuitPanel, false);
    setShown(leavingwindow, false);
    setShown(Getwindow, false);
    if (a.status == 0) showStatus(0);
    if (a.status == 1) {
        showStatus(1);
        if (msLeft() < 0) becomeReady();
    } else if (a.status == 2) {
        // Restores the label and amount of a reward that was ready already; amountDrawn keeps the
        // stored amount from being drawn again.
        becomeReady();
    }
}

void AwayReward::update() {
    if (game().progress.away.status != 1) return;
    const int64_t left = msLeft();
    if (Label* l = StatusTxt[1].get()) l->setText(countdownText(left));
    // Strictly below zero, so the countdown reads 00:00:00 through its last second before the
    // reward turns ready.
    if (left < 0) becomeReady();
}

// The amount is drawn once per ready reward and saved with the state that says so, so a restart
// finds it drawn and never draws another.
void AwayReward::becomeReady() {
    AwayRewardState& a = game().progress.away;
    a.status = 2;
    showStatus(2);
    if (!a.amountDrawn) SetGetCoin();
    Setresaulttext();
    SaveLoad::SaveKey("getcoin");
    SaveLoad::SaveKey("setresault");
    SaveLoad::SaveKey("progress");
}

void AwayReward::SetGetCoin() {
    AwayRewardState& a = game().progress.away;
    const float r = world().random().real(0.9f, 1.1f);
    const float best = float(std::max(game().progress.bestRunCoins, 0));
    // With a best run of 1000 coins and duration 2, this is 0.5 * 1000 = 500, varied by r to
    // between about 450 and 550.
    const float amount = r * (GetCoinRate[size_t(std::clamp(a.duration, 0, 4))] * best);
    a.amount = std::max(0, int(std::nearbyint(amount)));   // halves to even
    a.amountDrawn = true;
}

void AwayReward::Setresaulttext() {
    const AwayRewardState& a = game().progress.away;
    if (Label* l = getcointxt.get()) l->setText(rewardText(a.amount, a.doubled));
}

void AwayReward::OpenWindow() {
    const int status = game().progress.away.status;
    ObjRef window;
    if (status == 2) {
        SoundEffects::uise(0);
        Setresaulttext();
        window = Getwindow;
    } else if (status == 0) {
        SoundEffects::uise(0);
        window = leavingwindow;
    } else {
        // No window opens during the countdown.
        return;
    }
    setShown(QuitPanel, true);
    if (Object* o = window.get()) world().tweens().scaleTo(*o, {1, 1, 1}, kWindowTween);
}

void AwayReward::CloseWindow() {
    SoundEffects::uise(2);
    setShown(QuitPanel, false);
    for (ObjRef* w : {&leavingwindow, &Getwindow})
        if (Object* o = w->get()) world().tweens().scaleTo(*o, {0, 0, 0}, kWindowTween);
}

void AwayReward::SetButton(int num) {
    AwayRewardState& a = game().progress.away;
    // Refusing any status but 0 keeps a running countdown or an uncollected reward from being
    // overwritten.
    if (num < 0 || num >= int(leavingtime.size()) || a.status != 0) return;
    SoundEffects::uise(3);
    // kMinute is 64-bit, so the product is too: choice 0 adds 30 * 60,000 = 1,800,000 ms.
    a.readyAt.ms = world().clock().utcNow().ms + leavingtime[size_t(num)] * kMinute;
    a.status = 1;
    a.duration = num;
    setShown(QuitPanel, false);
    for (ObjRef* w : {&leavingwindow, &Getwindow})
        if (Object* o = w->get()) world().tweens().scaleTo(*o, {0, 0, 0}, kWindowTween);
    showStatus(1);
    SaveLoad::SaveKey("progress");
    SaveLoad::SaveKey("setleavingtime");
    SaveLoad::SaveKey("endtime");
}

void AwayReward::RewordGetButton() {
    if (game().progress.away.status != 2 || game().progress.away.doubled) return;
    // The kind has to be stored first, as ShowRewardResult reads it to choose what to grant.
    game().windows.bonusKind = BonusReward::kAwayDouble;
    BonusReward::ShowRewardResult();
}

void AwayReward::RewordQuitGet() {
    // Only the flag changes; amount stays undoubled, otherwise GetButton would double it twice.
    game().progress.away.doubled = true;
    SaveLoad::SaveKey("isGetReword");
    if (Label* l = getcointxt.get()) l->setText(rewardText(game().progress.away.amount, true));
    if (Object* m = Mask.get()) m->scale = {1, 1, 1};
}

void AwayReward::GetButton() {
    AwayRewardState& a = game().progress.away;
    if (a.status != 2) return;
    // Leaving status 2 before paying makes a second press return at the check above. Clearing
    // amountDrawn lets the next reward draw its own amount.
    a.status = 0;
    a.amountDrawn = false;
    game().progress.coins += a.doubled ? 2 * a.amount : a.amount;
    SaveLoad::SaveKey("progress");
    SaveLoad::SaveKey("setresault");
    SaveLoad::CoinSave();
    // Cleared only after the payout has used it: an amount of 120 pays 240 when doubled.
    a.doubled = false;
    SaveLoad::SaveKey("isGetReword");
    startSequence("Get", Get());
}

Sequence AwayReward::Get() {
    SoundEffects::uise(4);
    if (HomeManager* home = world().instance<HomeManager>()) home->SetCoinText();
    // The coins are already paid and status is already 0; the wait delays only the change of label
    // and the closing of the window.
    co_await wait(1);
    showStatus(0);
    CloseWindow();
    setShown(Mask, false);
}

}  // namespace qb
