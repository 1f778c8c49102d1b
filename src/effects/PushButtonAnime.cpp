/*
 * Hooks the press and release of the button on the same object to a shift by kPush and back.
 */
#include "effects/PushButtonAnime.h"

#include "platform/Widgets.h"

namespace qb {

void PushButtonAnime::awake() {
    Button* b = object().get<Button>();
    if (!b) return;
    b->onPress = [r = Ref<PushButtonAnime>(*this)] {
        if (PushButtonAnime* p = r.get()) p->OnButton();
    };
    b->onRelease = [r = Ref<PushButtonAnime>(*this)] {
        if (PushButtonAnime* p = r.get()) p->OutButton();
    };
}

void PushButtonAnime::OnButton() {
    if (!recorded_) {
        posi = object().position;
        recorded_ = true;
    }
    object().position = posi + kPush;
}

void PushButtonAnime::OutButton() {
    // A release before the first press moves nothing, since posi holds no rest position yet.
    if (recorded_) object().position = posi;
}

}  // namespace qb
