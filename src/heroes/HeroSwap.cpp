/*
 * Keeps which of two heroes leads in the session's `front` and moves heroes and guns to match. A
 * button press swaps both rows and restarts both guns, while PushCounter blocks the button until
 * its mask clears. A fall goes through the Death methods instead: DeathSetPosi slides the survivor
 * forward, and DeathChange then hands it the front. That order matters, because DeathSetPosi finds
 * the survivor as `1 - front`, which DeathChange flips.
 */
#include "heroes/HeroSwap.h"

#include "heroes/HeroMovement.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "platform/World.h"
#include "state/SingleInstance.h"
#include "services/SoundEffects.h"

namespace qb {



void HeroSwap::awake() {
    game().heroes.front = 0;
    game().heroes.bothStanding = true;
    setPosi();
    isPush = false;
    setMask(0);
    if (!becomeInstance(*this, false)) return;
}

void HeroSwap::setMask(float fill) {
    if (FillMask* m = Mask.get()) m->fillAmount = fill;
}

float HeroSwap::mask() const {
    const FillMask* m = Mask.get();
    return m ? m->fillAmount : 0;
}

void HeroSwap::setPosi() {
    if (game().heroes.front != 0 && game().heroes.front != 1) return;
    for (int h = 0; h < 2; ++h)
        if (Object* hero = charaObject[size_t(h)].get()) {
            const int row = h == game().heroes.front ? game().heroes.frontRowY : game().heroes.backRowY;
            hero->position = {hero->position.x, float(row), 0};
        }
}

void HeroSwap::ChangeButton() {
    if (isPush || !game().heroes.bothStanding) return;
    isPush = true;
    startSequence("PushCounter", PushCounter());
    game().heroes.front = 1 - game().heroes.front;
    setPosi();
    if (auto* s = firstGun.get()) s->ChangeShot();
    if (auto* s = secondGun.get()) s->ChangeShot();
    SoundEffects::battlese(9);
}

Sequence HeroSwap::PushCounter() {
    setMask(1);
    co_await wait(kCoolStep);
    // The mask goes 1, 0.75, 0.5, 0.25, 0; with the wait before the loop that makes five waits of
    // 0.2, one second in all.
    for (int i = 0; i < 4; ++i) {
        setMask(mask() - 0.25f);
        co_await wait(kCoolStep);
    }
    if (game().heroes.bothStanding) isPush = false;
    else setMask(1);
}

void HeroSwap::StopChangeButton() {
    // bothStanding stays true until DeathChange, so a PushCounter left running would clear isPush
    // and reopen the button during the fall.
    stopSequence("PushCounter");
    isPush = true;
    setMask(1);
}

void HeroSwap::DeathSetPosi() {
    if (!game().heroes.bothStanding) return;
    if (Object* survivor = charaObject[size_t(1 - game().heroes.front)].get())
        world().tweens().moveY(*survivor, float(game().heroes.frontRowY), kSlide);
}

void HeroSwap::DeathChange() {
    if (game().heroes.bothStanding) {
        StopChangeButton();
        game().heroes.bothStanding = false;
        game().heroes.front = 1 - game().heroes.front;
        if (game().heroes.front == 0) {
            if (auto* s = firstGun.get()) s->ChangeShot();
        } else if (auto* s = secondGun.get()) {
            s->ChangeShot();
        }
        return;
    }
    // Reached when the other hero had already fallen: nobody is left to take the front.
    if (auto* s = firstGun.get()) s->EndShot();
    if (auto* s = secondGun.get()) s->EndShot();
    game().events.bothHeroesFell.emit();
}

void HeroSwap::StopShot() {
    if (game().heroes.front == 1) {
        if (auto* s = secondGun.get()) s->EndShot();
    } else if (game().heroes.front == 0) {
        if (auto* s = firstGun.get()) s->EndShot();
    }
}

}  // namespace qb
