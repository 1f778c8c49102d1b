#pragma once
#include <array>
#include <vector>

#include "platform/Clock.h"

namespace qb {

// The away reward: a duration chosen at home, ready at a wall-clock moment.
struct AwayRewardState {
    DateTime readyAt;          // UTC moment the running reward becomes ready
    int duration = 0;          // chosen duration, index 0-4
    int status = 0;            // 0 idle, 1 running, 2 ready
    int amount = 0;            // drawn reward before the bonus
    bool amountDrawn = false;
    bool doubled = false;      // the doubling bonus was taken
};

struct ShopState {
    int coinsPerGem = 100;
    int coinsPerTenGems = 1000;
    int freeGemsTaken = 0;     // on the day in freeGemDay
    int freeGemDay = 0;        // local date, year * 10000 + month * 100 + day
};

// What the player keeps between runs: the wallet, upgrades, costumes, totals and rewards.
struct Progress {
    int coins = 0;
    int gems = 0;
    // Upgrade levels per hero.
    std::vector<int> frontAttack{1, 1}, frontShots{1, 1}, frontSpeed{1, 1};
    std::vector<int> backAttack{1, 1}, backShots{1, 1}, backSpeed{1, 1};
    std::vector<int> costume{0, 0};                            // worn costume per hero
    std::vector<int> costumeLevels{1, 0, 0, 0, 1, 0, 0, 0};    // 4 * hero + costume; 0 = not owned
    int openStage = 0;
    int totalCoins = 0;
    int runsPlayed = 0;
    int totalKills = 0;
    int bestRunCoins = 100;
    std::vector<int> highScores{0, 0, 0, 0};
    std::vector<int> missionRewardsTaken{0, 0, 0, 0};
    std::vector<int> missionReady{0, 0, 0, 0};                 // 1 while a reward is collectable
    // Mission targets: mission 0's step, then the ladders of stages opened, enemies defeated and
    // coins collected.
    int playMissionStep = 20;
    std::vector<int> stageMissionTargets{1, 2, 3};
    std::vector<int> killMissionTargets{
        100,   200,   500,   1000,  2000,  5000,  10000, 15000, 20000,  25000,  30000,  35000,  40000,
        45000, 50000, 55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 100000, 150000, 200000};
    std::vector<int> coinMissionTargets{
        500,    1000,   2000,   5000,   10000,  20000,  30000,  50000,  70000,  90000,  110000, 140000,
        170000, 200000, 250000, 300000, 350000, 400000, 450000, 500000, 550000, 600000, 700000};
    // Price of the next level of each upgrade slot, index 6 * hero + line; not saved.
    std::vector<int> upgradePrices = std::vector<int>(12, 0);
    bool reviewDue = false;
    // The local leaderboard of each stage, best first: pairs of score and local date
    // (year * 10000 + month * 100 + day), so an entry's two halves are saved together.
    std::array<std::vector<int>, 4> boards;
    AwayRewardState away;
    ShopState shop;
};

}  // namespace qb
