#include "enemies/Boss20Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The third stage's first boss: four summons that set off at once, dashes to a random point on
// either side with a long spray, a slow sweeping fan and triple volleys.
const BossPattern Boss20Action::kPattern{
    .choice = BossPattern::Choice::OpenerEveryFifth,
    .attacks = {{
        {.shot = Shot::Summon, .bullet = 0, .count = 4, .interval = 0.5, .intervalStep = 0.1, .summonYLo = 200,
         .summonYHi = 400, .summonMoves = true},
        {.shot = Shot::Fan, .bullet = 1, .count = 15, .interval = 0.1, .length = 1400, .angleLo = 150, .angleHi = 210,
         .sideBox = std::array<float, 4>{0, 400, 200, 400}, .sideWait = 1.1},
        {.shot = Shot::Fan, .bullet = 1, .count = 15, .interval = 0.1, .length = 1400, .angleLo = 150, .angleHi = 210,
         .sideBox = std::array<float, 4>{-400, 0, 200, 400}, .sideWait = 1.1},
        {.shot = Shot::Fan, .bullet = 2, .count = 20, .angleLo = -156, .sweepStep = -6.0f},
        {.shot = Shot::Volley, .bullet = 2, .count = 7, .interval = 0.3, .offsets = {-15, 0, 15}},
    }},
};

}  // namespace qb
