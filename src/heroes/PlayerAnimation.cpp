/*
 * Plays a hero's walk as an endless sequence and replaces it with a fall when the front hero is
 * struck. DirectAttack marks the hero dead in the session and calls Death, which starts
 * DeathAnimation. That sequence stops the walk, shows three death frames in slow motion, brings
 * the time scale back up and finally calls DeathChange. The session's fallShowing is true from the
 * sequence's start until just before that call.
 */
#include "heroes/PlayerAnimation.h"

#include "heroes/PlayerStatus.h"
#include "heroes/TotchChange.h"
#include "platform/World.h"
#include "services/AudioManager.h"
#include "services/SEManager.h"

namespace qb {


namespace {
// A costume or frame outside the lists gives an empty Sprite; a negative costume lands here too,
// as the cast to size_t makes it huge.
Sprite frameOf(const std::vector<SpriteArray>& sets, size_t costume, size_t i) {
    if (costume >= sets.size() || i >= sets[costume].array.size()) return {};
    return sets[costume].array[i];
}
}  // namespace

void PlayerAnimation::awake() {
    game().heroes.fallShowing = false;
    startSequence("moveimage", moveimage());
}

// The costume is read afresh at every frame, so a change shows in the walk at once.
Sprite PlayerAnimation::walkFrame(size_t i) const {
    return frameOf(WalkSprite, size_t(game().progress.costume[size_t(playernum)]), i);
}
Sprite PlayerAnimation::deathFrame(size_t i) const {
    return frameOf(DeathSprite, size_t(game().progress.costume[size_t(playernum)]), i);
}

void PlayerAnimation::showLarge(Sprite s) {
    if (Picture* p = images.get()) {
        p->show(s);
        p->size = p->size * kShownScale;
    }
}

void PlayerAnimation::showFrame(Sprite s) {
    if (Picture* p = images.get()) p->setSprite(s);
}

void PlayerAnimation::ChangeChara() { showLarge(walkFrame(0)); }

Sequence PlayerAnimation::moveimage() {
    showLarge(walkFrame(0));
    for (size_t i = 0;; ++i) {
        // The wrap comes before the use, so an empty SetSprite holds frame 0 instead of running
        // on.
        if (i >= SetSprite.size()) i = 0;
        showFrame(walkFrame(i));
        co_await wait(kWalkFrame);
    }
}

// Only the front hero can fall, and only once.
void PlayerAnimation::DirectAttack() {
    const int front = game().heroes.front;
    if (!game().heroes.alive[size_t(playernum)] || playernum != front) return;
    game().heroes.alive[size_t(front)] = false;
    Death();
}

void PlayerAnimation::Death() {
    if (TotchChange* t = world().instance<TotchChange>()) t->StopChangeButton();
    startSequence("DeathAnimation", DeathAnimation());
}

// Game time throughout: the slow motion also slows the sequence itself.
Sequence PlayerAnimation::DeathAnimation() {
    World& w = world();
    SEManager::battlese(8);
    // With the other hero already down this fall is the last one, so the music ends.
    if (!game().heroes.bothStanding) AudioManager::endBGM();
    game().heroes.fallShowing = true;
    w.setTimeScale(kSlowScale);
    if (TotchChange* t = world().instance<TotchChange>()) t->StopShot();
    stopSequence("moveimage");
    showLarge(deathFrame(0));
    co_await wait(0.3);
    showFrame(deathFrame(1));
    co_await wait(0.3);
    showLarge(deathFrame(2));
    if (TotchChange* t = world().instance<TotchChange>()) t->DeathSetPosi();
    co_await wait(0.2);
    // Ten steps of 0.05 add 0.5 to the scale, spread over one second of game time.
    for (int i = 0; i < 10; ++i) {
        w.setTimeScale(w.timeScale() + 0.05);
        co_await wait(0.1);
    }
    game().heroes.fallShowing = false;
    if (TotchChange* t = world().instance<TotchChange>()) t->DeathChange();
}

}  // namespace qb
