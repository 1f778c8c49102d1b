/*
 * Decides which of the two heroes stands in the front row and passes the shooting over when that
 * changes. A button swap flips the shared front index, reseats both heroes and starts a cooldown
 * drawn by a fill mask. A death goes through DeathSetPosi and then DeathChange: the first reads
 * the front index while it still names the fallen hero, the second flips it.
 */
#include "heroes/TotchChange.h"

#include "heroes/PlayerController.h"
#include "heroes/PlayerShot.h"
#include "heroes/PlayerShot1.h"
#include "platform/World.h"
#include "state/SingleInstance.h"
#include "services/SEManager.h"

namespace qb {



void TotchChange::awake() {
    game().heroes.front = 0;
    game().heroes.bothStanding = true;
    setPosi();
    isPush = false;
    setMask(0);
    if (!becomeInstance(*this, false)) return;
}

void TotchChange::setMask(float fill) {
    if (FillMask* m = Mask.get()) m->fillAmount = fill;
}

float TotchChange::mask() const {
    const FillMask* m = Mask.get();
    return m ? m->fillAmount : 0;
}

// Any front index other than 0 or 1 leaves both heroes where they are.
void TotchChange::setPosi() {
    if (game().heroes.front != 0 && game().heroes.front != 1) return;
    for (int h = 0; h < 2; ++h)
        if (Object* hero = charaObject[size_t(h)].get()) {
            const int row = h == game().heroes.front ? game().heroes.frontRowY : game().heroes.backRowY;
            hero->position = {hero->position.x, float(row), 0};
        }
}

void TotchChange::ChangeButton() {
    if (isPush || !game().heroes.bothStanding) return;
    isPush = true;
    startSequence("PushCounter", PushCounter());
    game().heroes.front = 1 - game().heroes.front;
    setPosi();
    // Both guns are told, since a swap moves both heroes to another row.
    if (auto* s = playerShot.get()) s->ChangeShot();
    if (auto* s = PlayerShot1.get()) s->ChangeShot();
    SEManager::battlese(9);
}

// The mask steps through 1, 0.75, 0.5, 0.25 and 0 with a wait after each, so the button is locked
// for five kCoolStep waits.
Sequence TotchChange::PushCounter() {
    setMask(1);
    co_await wait(kCoolStep);
    for (int i = 0; i < 4; ++i) {
        setMask(mask() - 0.25f);
        co_await wait(kCoolStep);
    }
    if (game().heroes.bothStanding) isPush = false;
    else setMask(1);
}

void TotchChange::StopChangeButton() {
    // The cooldown has to stop first, or its remaining steps would go on draining the mask set
    // below.
    stopSequence("PushCounter");
    isPush = true;
    setMask(1);
}

void TotchChange::DeathSetPosi() {
    if (!game().heroes.bothStanding) return;
    if (Object* survivor = charaObject[size_t(1 - game().heroes.front)].get())
        world().tweens().moveY(*survivor, float(game().heroes.frontRowY), kSlide);
}

void TotchChange::DeathChange() {
    // The first death leaves the survivor in front with swapping locked; a call after that means
    // nobody stands, so both guns end and the event goes out.
    if (game().heroes.bothStanding) {
        StopChangeButton();
        game().heroes.bothStanding = false;
        game().heroes.front = 1 - game().heroes.front;
        if (game().heroes.front == 0) {
            if (auto* s = playerShot.get()) s->ChangeShot();
        } else if (auto* s = PlayerShot1.get()) {
            s->ChangeShot();
        }
        return;
    }
    if (auto* s = playerShot.get()) s->EndShot();
    if (auto* s = PlayerShot1.get()) s->EndShot();
    game().events.bothHeroesFell.emit();
}

void TotchChange::StopShot() {
    if (game().heroes.front == 1) {
        if (auto* s = PlayerShot1.get()) s->EndShot();
    } else if (game().heroes.front == 0) {
        if (auto* s = playerShot.get()) s->EndShot();
    }
}

}  // namespace qb
