#pragma once
#include "state/GameSession.h"
#include <array>
#include <string>

#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// The away reward: the heroes are sent away for a chosen time on the wall clock, also while the
// program is closed, and bring back coins after it.
class AwayReward : public GameComponent {
public:
    QB_COMPONENT_AS(AwayReward, QuitReword)

    static constexpr std::array<int, 5> leavingtime{30, 60, 180, 360, 720};   // minutes
    static constexpr std::array<float, 5> GetCoinRate{0.1f, 0.2f, 0.5f, 1.0f, 2.0f};

    std::array<Ref<Label>, 3> StatusTxt;   // idle text, countdown, ready text
    Ref<Label> getcointxt;   // the reward amount
    ObjRef Mask;             // covers the bonus button once the bonus is taken
    ObjRef QuitPanel, leavingwindow, Getwindow;

    void awake() override;
    void start() override;
    void update() override;

    void OpenWindow();
    void CloseWindow();
    void SetButton(int num);
    void RewordGetButton();
    void GetButton();
    void RewordQuitGet();    // the doubling bonus granted by the bonus routing

    // "120", or with the bonus "240<color=#00ff00>(+120)</color>".
    static std::string rewardText(int coins, bool doubled);
    // Time left as "hh:mm:ss"; a negative span reads as zero.
    static std::string countdownText(int64_t ms);

private:
    Sequence StartSet();
    Sequence Get();
    void showStatus(int shown);
    void becomeReady();
    void SetGetCoin();
    void Setresaulttext();
    int64_t msLeft();
};

}  // namespace qb
