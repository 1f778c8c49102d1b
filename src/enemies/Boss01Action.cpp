#include "enemies/Boss01Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The first stage's second boss: its side attacks sweep across the field while firing.
const BossPattern Boss01Action::kPattern{
    .choice = BossPattern::Choice::Random,
    .attacks = {{
        {.shot = Shot::Fan, .bullet = 1, .count = 10, .angleLo = -210, .angleHi = -140},
        {.shot = Shot::Fan, .bullet = 1, .count = 10, .angleLo = -200, .angleHi = -160,
         .sideX = 450.0f, .sideTime = 0.5, .sideWait = 0.7, .sweepX = -450.0f},
        {.shot = Shot::Fan, .bullet = 1, .count = 10, .angleLo = -200, .angleHi = -160,
         .sideX = -450.0f, .sideTime = 0.5, .sideWait = 0.7, .sweepX = 450.0f},
        {.shot = Shot::Aimed, .bullet = 0, .count = 10},
        {.shot = Shot::Volley, .bullet = 0, .count = 4, .interval = 0.5, .offsets = {-40, -20, 0, 20}},
    }},
};

}  // namespace qb
