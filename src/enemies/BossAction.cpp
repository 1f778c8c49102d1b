/*
 * Runs a boss from its entry to its death out of the data in its BossPattern. Move flies the boss
 * in, then loops: choose an attack, start it as a separate sequence, wait, count it. The attack
 * passes through attack() to runAttack(), summons() or the boss's ownAttack(), and what shoot()
 * and place() create is recorded in the battle's bossBullets. BossLevel and actcount feed the
 * speeds, so shots quicken as the fight goes on. A running attack tests defeated() between steps,
 * because the end of Move's loop does not itself stop it.
 */
#include "enemies/BossAction.h"

#include "enemies/EnemyShot.h"
#include "enemies/MoveOnly.h"
#include "heroes/HeroSwap.h"
#include "platform/World.h"

namespace qb {
namespace {

Random& rng() { return World::current().random(); }

constexpr double kBurstGap = 0.1;        // between the two volleys of a burst
constexpr int kSweepLength = 10;         // fan shots of one sweep
constexpr float kRainHalfWidth = 500, kRainSpeed = 1400;
constexpr float kSummonSway = 5, kSummonSwayWidth = 50;   // summon i sways to 5 i - 50 and back
constexpr float kSummonHalfWidth = 500;

// Positive degrees turn counterclockwise: (0, -1) turned by 90 gives (1, 0).
Vec2 turned(Vec2 v, float deg) {
    const float a = deg * kDegToRad, c = cosine(a), s = sine(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void BossAction::awake() {
    BossLevel = game().run.phase;
    WaitTime = pattern().WaitTime;
    startSequence("Move", Move());
}

Sequence BossAction::Move() {
    world().tweens().moveY(object(), kEntryY, kEntryTime);
    co_await wait(kFirstAttackAfter);
    for (;;) {
        if (!monsterHP || !monsterHP->Alive) co_return;
        Attack_num = chooseAttack();
        startSequence("MakeAttack", MakeAttack(Attack_num));   // runs beside this loop
        // The wait counts from the attack's start, not its end, so it must cover the whole attack:
        // Boss31Action's 40 shots at 0.1 s fill 4 of their 4.2 s.
        co_await wait(WaitTime[size_t(Attack_num)]);
        actcount += 1;
    }
}

int BossAction::chooseAttack() const {
    switch (pattern().choice) {
        // Counts 0, 5, 10 and so on give the opener; the upper bound 5 is exclusive, which keeps
        // the index inside the five attacks.
        case BossPattern::Choice::OpenerEveryFifth: return actcount % 5 == 0 ? 0 : rng().integer(1, 5);
        case BossPattern::Choice::Random: break;
    }
    return rng().integer(0, 5);
}

Sequence BossAction::MakeAttack(int n) { co_await attack(n); }

Sequence BossAction::attack(int n) {
    const BossAttack& a = pattern().attacks[size_t(n)];
    if (a.shot == BossAttack::Shot::Own) co_await ownAttack();
    else co_await runAttack(a);
}

// Without an override, a Shot::Own entry does nothing and its wait simply passes.
Sequence BossAction::ownAttack() { co_return; }

Sequence BossAction::runAttack(const BossAttack& a) {
    if (a.shot == BossAttack::Shot::Summon) {
        co_await summons(a);
        co_return;
    }
    Tweens& tw = world().tweens();
    // sideX wins if both are set. The wait runs alongside the tween, so with the defaults of 1 and
    // 1.2 s the boss rests 0.2 s before firing.
    if (a.sideX) {
        tw.moveX(object(), *a.sideX, a.sideTime);
        co_await wait(a.sideWait);
    } else if (a.sideBox) {
        const auto& box = *a.sideBox;
        const float x = rng().real(box[0], box[1]);
        const float y = rng().real(box[2], box[3]);
        tw.move(object(), {x, y, object().position.z}, a.sideTime);
        co_await wait(a.sideWait);
    }
    if (a.sweepX) {
        // Not awaited: the boss fires while it crosses. Boss01Action's ten shots at 0.2 s last
        // just the 2 s of the sweep.
        auto sweep = tw.moveX(object(), *a.sweepX, a.sweepTime);
        if (a.sweepLinear) sweep.ease(Ease::Linear);
    }
    for (int i = 0; i < a.count; ++i) {
        if (i > 0 && defeated()) co_return;
        fire(a, i);
        if (a.twice) {
            // Both gaps add to the interval, so an interval of 0.3 makes 0.5 s from burst to
            // burst.
            co_await wait(kBurstGap);
            fire(a, i);   // HP is not tested within a burst
            co_await wait(kBurstGap);
        }
        co_await wait(a.interval);
    }
    if (!a.sideX && !a.sideBox) co_return;
    if (defeated()) co_return;   // a boss killed at its side stays there
    if (a.sideBox) tw.move(object(), {0, kEntryY, object().position.z}, a.returnTime);
    else tw.moveX(object(), 0, a.returnTime);
}

// Each summon sways the boss left and right, quicker each time, then places the monster.
Sequence BossAction::summons(const BossAttack& a) {
    Tweens& tw = world().tweens();
    for (int i = 0; i < a.count; ++i) {
        // Boss10Action's 0.5 and 0.1 give sways of 0.5, 0.4 and 0.3 s each way, reaching 50, 45
        // and 40 from the centre. Keep intervalStep * (count - 1) below interval, or the time
        // drops to zero.
        const double d = a.interval - a.intervalStep * double(i);
        tw.moveX(object(), kSummonSway * float(i) - kSummonSwayWidth, d);
        co_await wait(d);
        tw.moveX(object(), kSummonSwayWidth - kSummonSway * float(i), d);
        co_await wait(d);
        const float x = rng().real(-kSummonHalfWidth, kSummonHalfWidth);
        const float y = a.summonYLo < a.summonYHi ? rng().real(a.summonYLo, a.summonYHi) : a.summonYLo;
        // A summonYStep of 20 from 400 puts six summons at heights 400 to 500.
        if (Object* m = place(a.bullet, {x, y + a.summonYStep * float(i), 0}); m && a.summonMoves)
            if (auto* mover = m->get<MoveOnly>()) mover->Move = true;
        if (defeated()) co_return;
    }
}

Object* BossAction::place(int bullet, Vec3 posi) {
    Object* canvas = battleCanvas();
    // Callers must expect null: it comes back without a canvas, or when the index has no template.
    if (!canvas || bullet < 0 || size_t(bullet) >= BossBullet.size() || !BossBullet[size_t(bullet)]) return nullptr;
    Object& o = world().instantiate(*BossBullet[size_t(bullet)], canvas, posi);
    o.position = posi;
    game().battle.bossBullets.emplace_back(o);
    return &o;
}

// A boss whose Health is gone counts as defeated too.
bool BossAction::defeated() const { return !monsterHP || monsterHP->HP < 1; }

void BossAction::fire(const BossAttack& a, int i) {
    switch (a.shot) {
        case BossAttack::Shot::Fan: {
            // A sweep of ten from angleLo, then ten back, and so on: 0..9 out, 10..19 back.
            float angle;
            if (a.sweepStep) {
                const int k = i / kSweepLength, j = i % kSweepLength;
                // The way back starts at 8, so the far angle is not repeated, and ends at -1, one
                // step beyond the start. From -156 by -6, shots 0 to 9 go to -210, shots 10 to 19
                // go from -204 to -150, and shot 20 is at -156 again.
                const float out = float(k % 2 == 0 ? j : kSweepLength - 2 - j);
                angle = a.angleLo + *a.sweepStep * out;
            } else {
                angle = rng().real(a.angleLo, a.angleHi);
            }
            fanShot(a.bullet, a.length, angle, a.rotationBase);
            break;
        }
        case BossAttack::Shot::Aimed: aimedShot(a.bullet, a.rotationBase); break;
        case BossAttack::Shot::Volley: volley(a.bullet, a.offsets, a.rotationBase); break;
        case BossAttack::Shot::Rain: rain(a.bullet, a.perShot); break;
        case BossAttack::Shot::Summon: break;   // summons run on their own
        case BossAttack::Shot::Own: break;      // the boss's own sequence shoots for itself
    }
}

void BossAction::shoot(int bullet, Vec3 from, Vec2 v, float rotationBase) {
    if (bullet < 0 || size_t(bullet) >= BossBullet.size() || !BossBullet[size_t(bullet)]) return;
    if (Object* b = fireBullet(*BossBullet[size_t(bullet)], from, v, rotationBase))
        game().battle.bossBullets.emplace_back(*b);
}

void BossAction::fanShot(int bullet, float length, float angle, float rotationBase) {
    // Uses the shared speed growth; Boss21Action calls the other overload to pass a gentler
    // factor.
    fanShot(bullet, length, angle, rotationBase, speedFactor());
}

void BossAction::fanShot(int bullet, float length, float angle, float rotationBase, float factor) {
    shoot(bullet, object().position, upTurned(angle) * (factor * length), rotationBase);
}

// Straight down from points spread beside the boss; the vector is not normalised.
void BossAction::rain(int bullet, int n) {
    for (int k = 0; k < n; ++k) {
        const Vec3 from = object().position + Vec3(rng().real(-kRainHalfWidth, kRainHalfWidth), 0, 0);
        shoot(bullet, from, Vec2{0, -kRainSpeed} * speedFactor(), 270);
    }
}

void BossAction::aimedShot(int bullet, float rotationBase) {
    Vec2 marker;
    // With no marker the shot is skipped, but runAttack() still waits out the step.
    if (!frontHeroMarker(marker)) return;
    Vec2 d = marker - object().position.xy();
    const float len = d.length();
    Vec2 unit = len > 0 ? d * (1.0f / len) : Vec2{0, -1};   // a hero right on the boss: straight down
    shoot(bullet, object().position, unit * aimedSpeed(), rotationBase);
}

// The vector to the hero is not normalised: the farther the hero, the faster the volley.
void BossAction::volley(int bullet, std::span<const float> offsets, float rotationBase) {
    Vec2 marker;
    if (!frontHeroMarker(marker)) return;
    const Vec2 d = marker - object().position.xy();
    // Offset 0 flies straight at the hero. At a distance of 600 and a factor of 0.5 the speed is
    // 300.
    for (float o : offsets) shoot(bullet, object().position, turned(d, o) * speedFactor(), rotationBase);
}

// The front hero's marker in battle-canvas units, wherever in the tree the marker sits.
bool BossAction::frontHeroMarker(Vec2& out) const {
    Object* canvas = battleCanvas();
    if (!canvas) return false;
    const auto& markers = game().battle.heroMarkers;
    const size_t front = size_t(game().heroes.front);
    // A negative front fails here as well, since the cast makes it huge.
    if (front >= markers.size()) return false;
    Object* marker = markers[front].get();
    if (!marker) return false;
    // Callers subtract the boss's own position from this, so both must be in canvas units.
    out = canvas->toLocal(marker->worldPosition());
    return true;
}

}  // namespace qb
