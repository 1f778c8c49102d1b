#pragma once
#include <vector>

namespace qb {

// The two heroes within a run (index 0 is "Player", 1 is "Player1").
struct HeroState {
    std::vector<int> level{1, 1};
    std::vector<int> exp{0, 0};
    std::vector<int> expToLevel{15, 15};
    std::vector<bool> alive{true, true};
    std::vector<int> costumeFrontAttack{0, 0};   // this run's bonus from the worn costume
    std::vector<int> costumeBackAttack{0, 0};
    int front = 0;               // index of the hero standing in front
    bool bothStanding = true;
    bool fallShowing = false;    // a fall is being shown: its sequence owns the time scale
    int frontRowY = -600;        // rows of the two markers on the battle canvas
    int backRowY = -800;
};

}  // namespace qb
