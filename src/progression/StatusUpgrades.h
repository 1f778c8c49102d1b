#pragma once
#include "state/GameSession.h"
#include <array>
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// The upgrade panel: six lines per hero (front attack, speed, count, then the same for the back
// shot) bought with coins. Slots are indexed 6 * hero + line.
class StatusUpgrades : public GameComponent {
public:
    QB_COMPONENT_AS(StatusUpgrades, StatusUpButton)

    static constexpr int kLines = 6;
    static constexpr int kSlots = 2 * kLines;
    static constexpr int MaxLv = 100;
    static constexpr int MaxATKNumLv = 5;
    static constexpr std::array<int, 2> NeedCoinBase{50, 40};
    static constexpr std::array<int, 4> NeedAtkNumCoin{150, 1000, 2000, 5000};

    std::array<Ref<Label>, kSlots> NeedMoneyText;
    std::array<Ref<Label>, kSlots> LvText;

    void awake() override;

    void AtkUP(int num) { raise(num, 0); }
    void AtkSpeedUP(int num) { raise(num, 1); }
    void AtkNumUP(int num) { raise(num, 2); }
    void MtkUP(int num) { raise(num, 3); }
    void MtkSpeedUP(int num) { raise(num, 4); }
    void MtkNumUP(int num) { raise(num, 5); }

    static int cap(int line);
    // The price of the next level of `line` at `level`; 0 at the cap.
    static int price(int line, int level);
    static const char* saveKey(int line);
    static std::vector<int>& levels(GameSession& s, int line);

private:
    void raise(int hero, int line);
    void showPrice(int slot);
    Sequence SetStart();
};

}  // namespace qb
