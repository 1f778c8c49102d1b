#include "enemies/Boss30Action.h"

#include <array>

#include "platform/World.h"

namespace qb {
namespace {

using Shot = BossAttack::Shot;

// Attack 1's three ways of sowing still bullets on the field: which template, where, how fast.
struct Sowing {
    int bullet;
    float xHalf, yLo, yHi;   // y drawn only when yLo < yHi
    double after;            // wait after each placement
};
constexpr std::array<Sowing, 3> kSowings{{
    {1, 550, 200, 250, 0.1},
    {2, 500, 200, 200, 0.2},
    {3, 550, 200, 200, 0.1},
}};
constexpr int kPlacements = 4;
constexpr double kBeforePlacing = 0.1;

}  // namespace

// The fourth stage's first boss: six summons that set off at once, still bullets sown across the
// middle of the field, a four-sweep fan, double-volley bursts and a wide spray.
const BossPattern Boss30Action::kPattern{
    .choice = BossPattern::Choice::OpenerEveryFifth,
    .attacks = {{
        {.shot = Shot::Summon, .bullet = 0, .count = 6, .interval = 0.4, .intervalStep = 0.05, .summonYLo = 400,
         .summonYHi = 400, .summonYStep = 20, .summonMoves = true},
        {.shot = Shot::Own},   // placements
        {.shot = Shot::Fan, .bullet = 4, .count = 40, .interval = 0.1, .angleLo = -145, .sweepStep = -10.0f},
        {.shot = Shot::Volley, .bullet = 4, .count = 6, .interval = 0.2, .offsets = {-15, 0, 15}, .twice = true},
        {.shot = Shot::Fan, .bullet = 4, .count = 20, .interval = 0.1, .angleLo = -225, .angleHi = -135,
         .rotationBase = 0},
    }},
};

Sequence Boss30Action::ownAttack() {
    Random& rng = world().random();
    const Sowing& s = kSowings[size_t(rng.below(int(kSowings.size())))];
    for (int i = 0; i < kPlacements; ++i) {
        const float x = rng.real(-s.xHalf, s.xHalf);
        const float y = s.yLo < s.yHi ? rng.real(s.yLo, s.yHi) : s.yLo;
        co_await wait(kBeforePlacing);
        place(s.bullet, {x, y, 0});
        co_await wait(s.after);
        if (defeated()) co_return;
    }
}

}  // namespace qb
