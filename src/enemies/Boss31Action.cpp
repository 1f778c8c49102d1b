#include "enemies/Boss31Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The fourth stage's second boss: six summons that hold their ground, a long double sweep, long
// fans from either side and heavy rains; it waits less after its last three attacks.
const BossPattern Boss31Action::kPattern{
    .choice = BossPattern::Choice::OpenerEveryFifth,
    .WaitTime = {4.0f, 4.2f, 4.5f, 4.5f, 4.0f},
    .attacks = {{
        {.shot = Shot::Summon, .bullet = 0, .count = 6, .interval = 0.4, .intervalStep = 0.05, .summonYLo = 250,
         .summonYHi = 250, .summonYStep = 20},
        {.shot = Shot::Fan, .bullet = 1, .count = 40, .interval = 0.1, .angleLo = -156, .sweepStep = -6.0f},
        {.shot = Shot::Fan, .bullet = 2, .count = 20, .interval = 0.1, .angleLo = -225, .angleHi = -170, .sideX = 450.0f},
        {.shot = Shot::Fan, .bullet = 2, .count = 20, .interval = 0.1, .angleLo = -190, .angleHi = -135, .sideX = -450.0f},
        {.shot = Shot::Rain, .bullet = 2, .count = 5, .interval = 0.4, .perShot = 6},
    }},
};

}  // namespace qb
