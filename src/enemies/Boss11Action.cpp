#include "enemies/Boss11Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The second stage's second boss: fast crossings that spray straight down, a wide volley of
// eight, and long fans from either side.
const BossPattern Boss11Action::kPattern{
    .choice = BossPattern::Choice::Random,
    .attacks = {{
        {.shot = Shot::Fan, .bullet = 0, .count = 10, .interval = 0.15, .length = 1400, .angleLo = 170, .angleHi = 190,
         .sideX = 450.0f, .sideWait = 1.1, .sweepX = -450.0f, .sweepLinear = false, .returnTime = 0.5},
        {.shot = Shot::Fan, .bullet = 0, .count = 10, .interval = 0.15, .length = 1400, .angleLo = 170, .angleHi = 190,
         .sideX = -450.0f, .sideWait = 1.1, .sweepX = 450.0f, .sweepLinear = false, .returnTime = 0.5},
        {.shot = Shot::Volley, .bullet = 0, .count = 3, .interval = 0.5, .offsets = {-60, -50, -40, -30, -20, -10, 0, 10}},
        {.shot = Shot::Fan, .bullet = 0, .count = 15, .interval = 0.1, .angleLo = -225, .angleHi = -170, .sideX = 450.0f},
        {.shot = Shot::Fan, .bullet = 0, .count = 15, .interval = 0.1, .angleLo = -190, .angleHi = -135, .sideX = -450.0f},
    }},
};

}  // namespace qb
