/*
 * Fades a panel over the screen by moving cutoutRange between 0 and 1. FadeIn covers and FadeOut
 * uncovers; both replace the running fade and continue from its current value.
 */
#include "flow/ScreenCover.h"

#include <algorithm>

#include "platform/Widgets.h"
#include "platform/World.h"
#include "state/SingleInstance.h"

namespace qb {



void ScreenCover::awake() {
    if (!becomeInstance(*this, true)) return;
    if (StartFade) cutoutRange = 1;
    setRange(cutoutRange);
}

void ScreenCover::update() {
    // Scenes append their roots after this one; the cover must stay on top.
    object().setSiblingIndex(World::current().roots().size());
}

void ScreenCover::setRange(float r) {
    cutoutRange = r;
    if (auto* p = object().get<Panel>()) p->color.a = uint8_t(std::clamp(r, 0.0f, 1.0f) * 255 + 0.5f);
}

void ScreenCover::FadeIn(float time, Action action) {
    // A replaced fade never reaches its end, so its action is dropped.
    stopSequence("Fade");
    startSequence("Fade", fadeCor(time, true, std::move(action)));
}

void ScreenCover::FadeOut(float time, Action action) {
    stopSequence("Fade");
    startSequence("Fade", fadeCor(time, false, std::move(action)));
}

Sequence ScreenCover::fadeCor(float time, bool closing, Action action) {
    World& w = World::current();
    // A half-covered screen closes (or opens) in half the time.
    double endTime = w.sceneTime() + time * (closing ? 1 - cutoutRange : cutoutRange);
    // Closing from 0.4 with time 0.5 lasts 0.3 seconds: left starts at 0.6 and the range at 0.4,
    // without a jump. A time of 0 skips the loop.
    while (time > 0 && w.sceneTime() <= endTime) {
        float left = float((endTime - w.sceneTime()) / time);
        setRange(closing ? 1 - left : left);
        co_await nextFrame();
    }
    setRange(closing ? 1 : 0);
    if (action) action();
}

}  // namespace qb
