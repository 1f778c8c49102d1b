#include "enemies/BossAction.h"

#include "enemies/EnemyShot.h"
#include "heroes/HeroSwap.h"
#include "platform/World.h"

namespace qb {
namespace {

Random& rng() { return World::current().random(); }

Vec2 turned(Vec2 v, float deg) {
    const float a = deg * kDegToRad, c = std::cos(a), s = std::sin(a);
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
        co_await wait(WaitTime[size_t(Attack_num)]);
        actcount += 1;
    }
}

int BossAction::chooseAttack() const {
    switch (pattern().choice) {
        case BossPattern::Choice::OpenerEveryFifth: return actcount % 5 == 0 ? 0 : rng().integer(1, 5);
        case BossPattern::Choice::Random: break;
    }
    return rng().integer(0, 5);
}

Sequence BossAction::MakeAttack(int n) { co_await attack(n); }

Sequence BossAction::attack(int n) { co_await runAttack(pattern().attacks[size_t(n)]); }

Sequence BossAction::runAttack(const BossAttack& a) {
    Tweens& tw = world().tweens();
    if (a.sideX) {
        tw.moveX(object(), *a.sideX, a.sideTime);
        co_await wait(a.sideWait);
    }
    if (a.sweepX) tw.moveX(object(), *a.sweepX, a.sweepTime).ease(Ease::Linear);
    for (int i = 0; i < a.count; ++i) {
        if (i > 0 && defeated()) co_return;
        fire(a);
        co_await wait(a.interval);
    }
    if (!a.sideX) co_return;
    if (defeated()) co_return;   // a boss killed at its side stays there
    tw.moveX(object(), 0, a.returnTime);
}

bool BossAction::defeated() const { return !monsterHP || monsterHP->HP < 1; }

void BossAction::fire(const BossAttack& a) {
    switch (a.shot) {
        case BossAttack::Shot::Fan:
            fanShot(a.bullet, a.length, rng().real(a.angleLo, a.angleHi), a.rotationBase);
            break;
        case BossAttack::Shot::Aimed: aimedShot(a.bullet, a.rotationBase); break;
        case BossAttack::Shot::Volley: volley(a.bullet, a.offsets, a.rotationBase); break;
    }
}

void BossAction::shoot(int bullet, Vec2 v, float rotationBase) {
    if (bullet < 0 || size_t(bullet) >= BossBullet.size() || !BossBullet[size_t(bullet)]) return;
    if (Object* b = fireBullet(*BossBullet[size_t(bullet)], object().position, v, rotationBase))
        game().battle.bossBullets.emplace_back(*b);
}

void BossAction::fanShot(int bullet, float length, float angle, float rotationBase) {
    shoot(bullet, upTurned(angle) * (speedFactor() * length), rotationBase);
}

void BossAction::aimedShot(int bullet, float rotationBase) {
    Vec2 marker;
    if (!frontHeroMarker(marker)) return;
    Vec2 d = marker - object().position.xy();
    const float len = d.length();
    Vec2 unit = len > 0 ? d * (1.0f / len) : Vec2{0, -1};   // a hero right on the boss: straight down
    shoot(bullet, unit * aimedSpeed(), rotationBase);
}

// The vector to the hero is not normalised: the farther the hero, the faster the volley.
void BossAction::volley(int bullet, std::span<const float> offsets, float rotationBase) {
    Vec2 marker;
    if (!frontHeroMarker(marker)) return;
    const Vec2 d = marker - object().position.xy();
    for (float o : offsets) shoot(bullet, turned(d, o) * speedFactor(), rotationBase);
}

// The front hero's marker in battle-canvas units, wherever in the tree the marker sits.
bool BossAction::frontHeroMarker(Vec2& out) const {
    Object* canvas = battleCanvas();
    if (!canvas) return false;
    const auto& markers = game().battle.heroMarkers;
    const size_t front = size_t(game().heroes.front);
    if (front >= markers.size()) return false;
    Object* marker = markers[front].get();
    if (!marker) return false;
    out = canvas->toLocal(marker->worldPosition());
    return true;
}

}  // namespace qb
