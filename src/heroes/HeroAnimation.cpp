/*
 * Plays a hero's walk in an endless sequence until a fatal hit replaces it with the death
 * animation. That one slows time, shows three frames, brings the speed back in steps and hands
 * over to HeroSwap, which moves and changes the heroes. The shared fallShowing flag keeps the run
 * manager off the time scale meanwhile.
 */
#include "heroes/HeroAnimation.h"

#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/World.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"

namespace qb {


namespace {
// A missing costume or frame gives an empty sprite instead of reading past the list.
Sprite frameOf(const std::vector<SpriteArray>& sets, size_t costume, size_t i) {
    if (costume >= sets.size() || i >= sets[costume].array.size()) return {};
    return sets[costume].array[i];
}
}  // namespace

void HeroAnimation::awake() {
    game().heroes.fallShowing = false;
    startSequence("moveimage", moveimage());
}

// The costume is read afresh at every frame, so a change shows in the walk at once.
Sprite HeroAnimation::walkFrame(size_t i) const {
    return frameOf(WalkSprite, size_t(game().progress.costume[size_t(playernum)]), i);
}
Sprite HeroAnimation::deathFrame(size_t i) const {
    return frameOf(DeathSprite, size_t(game().progress.costume[size_t(playernum)]), i);
}

void HeroAnimation::showLarge(Sprite s) {
    if (Picture* p = images.get()) {
        p->show(s);
        p->size = p->size * kShownScale;
    }
}

void HeroAnimation::showFrame(Sprite s) {
    if (Picture* p = images.get()) p->setSprite(s);
}

void HeroAnimation::ChangeChara() { showLarge(walkFrame(0)); }

Sequence HeroAnimation::moveimage() {
    showLarge(walkFrame(0));
    for (size_t i = 0;; ++i) {
        // The length of SetSprite sets the cycle, although the pictures come from WalkSprite.
        if (i >= SetSprite.size()) i = 0;
        showFrame(walkFrame(i));
        co_await wait(kWalkFrame);
    }
}

// Only the front hero can fall, and only once.
void HeroAnimation::DirectAttack() {
    const int front = game().heroes.front;
    if (!game().heroes.alive[size_t(playernum)] || playernum != front) return;
    game().heroes.alive[size_t(front)] = false;
    Death();
}

void HeroAnimation::Death() {
    if (HeroSwap* t = world().instance<HeroSwap>()) t->StopChangeButton();
    startSequence("DeathAnimation", DeathAnimation());
}

// Game time throughout: the slow motion also slows the sequence itself.
Sequence HeroAnimation::DeathAnimation() {
    World& w = world();
    SoundEffects::battlese(8);
    if (!game().heroes.bothStanding) MusicPlayer::endBGM();
    // Set before the slow motion, or the run manager's next fixed update would put the scale back
    // to 1.
    game().heroes.fallShowing = true;
    w.setTimeScale(kSlowScale);
    if (HeroSwap* t = world().instance<HeroSwap>()) t->StopShot();
    // The walk loop would otherwise draw over the death frames.
    stopSequence("moveimage");
    showLarge(deathFrame(0));
    co_await wait(0.3);
    showFrame(deathFrame(1));
    co_await wait(0.3);
    showLarge(deathFrame(2));
    if (HeroSwap* t = world().instance<HeroSwap>()) t->DeathSetPosi();
    co_await wait(0.2);
    // Ten steps of 0.05 raise the scale by 0.5 in all; once the flag is cleared, the run manager
    // sets the rest.
    for (int i = 0; i < 10; ++i) {
        w.setTimeScale(w.timeScale() + 0.05);
        co_await wait(0.1);
    }
    game().heroes.fallShowing = false;
    if (HeroSwap* t = world().instance<HeroSwap>()) t->DeathChange();
}

}  // namespace qb
