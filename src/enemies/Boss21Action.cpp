#include "enemies/Boss21Action.h"

#include "platform/World.h"

namespace qb {
namespace {

using Shot = BossAttack::Shot;

constexpr int kLegs = 3, kShotsPerLeg = 5;
constexpr double kLegTime = 1, kShotGap = 0.15, kRiseTime = 0.5, kRiseWait = 0.7, kHomeTime = 0.5;
constexpr float kLegFarLo = -400, kLegFarHi = -300;
constexpr float kLegLength = 1400, kLegAngleLo = 150, kLegAngleHi = 210;
constexpr int kLegBullet = 1;

}  // namespace

// The third stage's second boss: six summons that set off at once, a zigzag across the field
// spraying as it goes, aimed shots, volleys and double-volley bursts.
const BossPattern Boss21Action::kPattern{
    .choice = BossPattern::Choice::OpenerEveryFifth,
    .attacks = {{
        {.shot = Shot::Summon, .bullet = 0, .count = 6, .interval = 0.4, .intervalStep = 0.05, .summonYLo = 400,
         .summonYHi = 400, .summonYStep = 20, .summonMoves = true},
        {.shot = Shot::Own},   // legs
        {.shot = Shot::Aimed, .bullet = 1, .count = 15, .interval = 0.15},
        {.shot = Shot::Volley, .bullet = 1, .count = 7, .interval = 0.3, .offsets = {-15, 0, 15}},
        {.shot = Shot::Volley, .bullet = 1, .count = 5, .interval = 0.3, .offsets = {-15, 0, 15}, .twice = true},
    }},
};

// Up to one side, then three legs left, right, left, five shots on each; its spray quickens more
// gently than its other shots.
Sequence Boss21Action::ownAttack() {
    Random& rng = world().random();
    Tweens& tw = world().tweens();
    const float x = rng.real(300, 400), y = rng.real(350, 400);
    tw.move(object(), {x, y, object().position.z}, kRiseTime);
    co_await wait(kRiseWait);
    TweenHandle leg;
    bool first = true;
    for (int k = 0; k < kLegs; ++k) {
        const float r = rng.real(kLegFarLo, kLegFarHi);
        if (leg) tw.stop(leg);
        leg = tw.moveX(object(), k == 1 ? -r : r, kLegTime);
        for (int i = 0; i < kShotsPerLeg; ++i) {
            if (!first && defeated()) co_return;
            first = false;
            const float factor = 0.4f + 0.04f * float(BossLevel) + 0.04f * float(actcount);
            fanShot(kLegBullet, kLegLength, rng.real(kLegAngleLo, kLegAngleHi), 270, factor);
            co_await wait(kShotGap);
        }
    }
    if (defeated()) co_return;
    if (leg) tw.stop(leg);
    tw.move(object(), {0, kEntryY, object().position.z}, kHomeTime);
}

}  // namespace qb
