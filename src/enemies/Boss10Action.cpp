#include "enemies/Boss10Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The second stage's first boss: it opens every fifth attack by summoning three monsters that
// stand where they land, and rains bullets from a broad front.
const BossPattern Boss10Action::kPattern{
    .choice = BossPattern::Choice::OpenerEveryFifth,
    .attacks = {{
        {.shot = Shot::Summon, .bullet = 1, .count = 3, .interval = 0.5, .intervalStep = 0.1, .summonYLo = -100,
         .summonYHi = 300},
        {.shot = Shot::Fan, .bullet = 0, .count = 10, .angleLo = -210, .angleHi = -140},
        {.shot = Shot::Volley, .bullet = 0, .count = 4, .interval = 0.5, .offsets = {-50, -30, -10, 10, 30}},
        {.shot = Shot::Rain, .bullet = 2, .count = 4, .interval = 0.5, .perShot = 5},
        {.shot = Shot::Aimed, .bullet = 0, .count = 12, .interval = 0.15},
    }},
};

}  // namespace qb
