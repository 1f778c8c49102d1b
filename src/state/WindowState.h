#pragma once

namespace qb {

// What the result window, the bonus routing and the tutorial remember between their calls.
struct WindowState {
    int resultBonus = 0;            // 0 not offered, 1 offered, 2 taken
    bool resultBonusOpen = false;   // offered and not yet taken
    int resultBonusCoins = 0;       // what the bonus pays: the run's coins at the offer
    int bonusKind = 0;              // the bonus being granted: result, free gem, away double
    int tutorialKind = 0;
    int tutorialPage = 0;
};

}  // namespace qb
