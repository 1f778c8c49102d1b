/*
 * Moves a monster and fires its bullets by script. start records the position and launches one
 * pattern, a sequence of waits between tweens and shots; the tweens run on by themselves, so a
 * wait shorter than a tween lets the monster shoot while moving. Separately, update destroys the
 * object once it is outside the field, which is how glides to y 1400 or -1400 end, the bounds
 * being 1344 and -1344.
 */
#include "enemies/MonsterAction.h"

#include "enemies/EnemyShot.h"
#include "enemies/HeroContact.h"
#include "enemies/MoveOnly.h"
#include "platform/World.h"

namespace qb {
namespace {

// Down shots speed up with every cycle of the run, read at the moment of the shot.
float downShotSpeed() { return 300.0f + 50.0f * float(session(World::current()).run.phase); }
float randomReal(float a, float b) { return World::current().random().real(a, b); }

}  // namespace

void MonsterAction::start() {
    // Recorded before the pattern starts, because the patterns and sways compute their targets
    // from it.
    myposi = object().position;
    startSequence("StartMove", StartMove());
}

void MonsterAction::update() {
    if (!CheckPosition()) object().destroy();
}

bool MonsterAction::CheckPosition() const { return insideField(object().position); }

// The monster goes on after a touch, and can fell the next front hero as well.
void MonsterAction::onTrigger(Object& other) { touchHero(other); }

void MonsterAction::onDestroy() {
    // Only pattern 1 sets this handle; stopping it keeps the 7 s glide from outliving its object.
    if (tweener) world().tweens().stop(tweener);
}

Sequence MonsterAction::StartMove() {
    switch (ActionNumber) {
        case 0: co_await pattern0(); break;
        case 1: co_await pattern1(); break;
        case 2: co_await pattern2(); break;
        case 3: co_await pattern3(); break;
        case 6: co_await pattern6(); break;
        case 8: co_await pattern8(); break;
        case 9: co_await pattern9(); break;
        case 10: co_await pattern10(); break;
        case 11: co_await pattern11(); break;
        case 12: co_await pattern12(); break;
        default: break;   // 4, 5, 7 and beyond: only the template's own mover, if any
    }
}

// The shot comes 1 to 1.5 s after the mover starts, and only from stage index 2 on. Its speed is
// 300 in phase 0 and 400 in phase 2.
Sequence MonsterAction::pattern0() {
    co_await wait(0.5);
    switchMoverOn();
    if (game().run.stage < 2) co_return;
    co_await wait(randomReal(1, 1.5f));
    downShot(0, downShotSpeed(), 0);
}

Sequence MonsterAction::pattern1() {
    Vec3 bottomCentre{0, -1400, object().position.z};
    tweener = world().tweens().move(object(), bottomCentre, 7).ease(Ease::Linear);
    co_await wait(randomReal(0.5f, 1));
    downShot(randomReal(-30, 30), downShotSpeed(), 0);
}

Sequence MonsterAction::pattern2() {
    co_await wait(0.5);
    switchMoverOn();
    // Started as a sequence of its own: ShakeMove never returns, so awaiting it would hold back
    // the shots for good.
    startSequence("ShakeMove", ShakeMove());
    co_await wait(randomReal(1, 2));
    const float speed = downShotSpeed();   // both shots keep the first one's speed
    downShot(0, speed, 0);
    co_await wait(3);
    downShot(0, speed, 0);
    co_await wait(3);
}

// The descent runs from 0.5 to 3.5 s. Both shots leave at 3.2 s, while it still moves, and the
// climb begins at 3.7 s, so the two moveY tweens do not overlap.
Sequence MonsterAction::pattern3() {
    co_await wait(0.5);
    world().tweens().moveY(object(), myposi.y - 600, 3).ease(Ease::Linear);
    co_await wait(2.7);
    const float speed = downShotSpeed();
    downShot(10, speed, 270);
    downShot(-10, speed, 270);
    co_await wait(0.5);
    world().tweens().moveY(object(), myposi.y + 1000, 2.5).ease(Ease::Linear);
}

// Uses fixed heights, not offsets from the start: down to -200, then out over the top. The
// mirrored pair of shots falls somewhere in the first 1.5 s of the 2.5 s climb.
Sequence MonsterAction::pattern6() {
    co_await wait(0.5);
    world().tweens().moveY(object(), -200, 1).ease(Ease::Linear);
    co_await wait(1.5);
    world().tweens().moveY(object(), 1400, 2.5).ease(Ease::Linear);
    co_await wait(randomReal(0, 1.5f));
    const float a = randomReal(5, 15);
    downShot(a, downShotSpeed(), 270);
    downShot(-a, downShotSpeed(), 270);
}

Sequence MonsterAction::pattern8() {
    world().tweens().moveY(object(), myposi.y - 600, 2.5).ease(Ease::Linear);
    // At least as long as the 2.5 s descent, so the shot is fired from the lowest point.
    co_await wait(randomReal(2.5f, 3));
    downShot(0, downShotSpeed(), 0);
    co_await wait(0.5);
    world().tweens().moveY(object(), myposi.y + 1000, 2.5).ease(Ease::Linear);
}

Sequence MonsterAction::pattern9() {
    co_await growIn(0.5f);
    for (int i = 0; i < 5; ++i) {
        // The spray gets faster with the phase: in phase 2 the factor is 0.7, a speed of 700.
        sprayShot(0.5f + 0.1f * float(game().run.phase));
        co_await wait(1);
    }
    world().tweens().moveY(object(), 1400, 2.5).ease(Ease::Linear);
}

Sequence MonsterAction::pattern10() {
    co_await growIn(1);
    // One shot a second for over 16 minutes, from a monster that this pattern never moves away.
    for (int i = 0; i < 999; ++i) {
        sprayShot(0.5f);
        co_await wait(1);
    }
}

// Higher stages mean more shots in less time: stage 0 fires 30 at 0.5 s apart, about 15 s, while
// stage 3 fires 60 at 0.2 s apart, about 12 s. The interval is positive only for stages below 5.
Sequence MonsterAction::pattern11() {
    co_await growIn(1);
    for (int c = 0; c < game().run.stage * 10 + 30; ++c) {
        sprayShot(0.5f);
        co_await wait(0.5 - 0.1 * game().run.stage);
    }
    world().tweens().moveY(object(), myposi.y + 1300, 2).ease(Ease::Linear);
    // This sway tweens x alone, so it can run beside the climb, which tweens y.
    startSequence("ShakeMove2", ShakeMove2());
}

// Fires like pattern 11 but with 20 more shots, while the mover and the sway run. The side limit
// of 600 lies just inside the field's 621, so it falls silent shortly before update would remove
// it.
Sequence MonsterAction::pattern12() {
    co_await growIn(1);
    switchMoverOn();
    startSequence("ShakeMove", ShakeMove());
    co_await wait(1);
    for (int c = 0; c < game().run.stage * 10 + 50; ++c) {
        // Once it has drifted off to a side at a shot time, it never shoots again.
        if (object().position.x < -600 || object().position.x > 600) co_return;
        sprayShot(0.5f);
        co_await wait(0.5 - 0.1 * game().run.stage);
    }
}

// Patterns await this, so no shot leaves before the monster has its full size.
Sequence MonsterAction::growIn(float seconds) {
    object().scale = {0, 0, 0};
    world().tweens().scaleTo(object(), {1, 1, 1}, seconds);
    co_await wait(seconds);
}

// The sways run around the recorded start, not the current position.
Sequence MonsterAction::ShakeMove() {
    for (;;) {
        world().tweens().moveY(object(), myposi.y + 30, 1.5);
        co_await wait(1.5);
        world().tweens().moveY(object(), myposi.y - 30, 1.5);
        co_await wait(1.5);
    }
}

Sequence MonsterAction::ShakeMove2() {
    for (;;) {
        world().tweens().moveX(object(), myposi.x + 50, 1);
        co_await wait(1);
        world().tweens().moveX(object(), myposi.x - 50, 1);
        co_await wait(1);
    }
}

// Does nothing on a template without a MoveOnly.
void MonsterAction::switchMoverOn() {
    if (auto* mover = object().get<MoveOnly>()) mover->Move = true;
}

// A positive angle leans to the right: 10 degrees gives a direction of about (0.17, -0.98), which
// is then scaled by the speed.
void MonsterAction::downShot(float angle, float speed, float rotationBase) {
    if (!Bullet) return;
    fireBullet(*Bullet, object().position, downTurned(angle) * speed, rotationBase);
}

// From 40 degrees right of straight down to 30 degrees left of it; the speed is 1000 k.
void MonsterAction::sprayShot(float k) {
    if (!Bullet) return;
    const float a = randomReal(-210, -140);
    fireBullet(*Bullet, object().position, upTurned(a) * (1000.0f * k), 270);
}

}  // namespace qb
