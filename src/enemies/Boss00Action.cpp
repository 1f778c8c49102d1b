#include "enemies/Boss00Action.h"

namespace qb {

using Shot = BossAttack::Shot;

// The first stage's first boss: a wide fan, a fan from either side, aimed shots and a volley.
const BossPattern Boss00Action::kPattern{
    .choice = BossPattern::Choice::Random,
    .attacks = {{
        {.shot = Shot::Fan, .bullet = 0, .count = 10, .angleLo = -225, .angleHi = -135, .rotationBase = 0},
        {.shot = Shot::Fan, .bullet = 3, .count = 10, .angleLo = -225, .angleHi = -170, .sideX = 450.0f},
        {.shot = Shot::Fan, .bullet = 3, .count = 10, .angleLo = -190, .angleHi = -135, .sideX = -450.0f},
        {.shot = Shot::Aimed, .bullet = 3, .count = 10},
        {.shot = Shot::Volley, .bullet = 3, .count = 5, .interval = 0.5, .offsets = {-15, 0, 15}},
    }},
};

}  // namespace qb
