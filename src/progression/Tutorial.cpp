/*
 * Stops world time and shows the first page of the chosen kind; NextButton moves on one page, and
 * EndButton restarts time and destroys the object.
 */
#include "progression/Tutorial.h"

#include "platform/World.h"
#include "services/SoundEffects.h"

namespace qb {

void Tutorial::awake() {
    world().setTimeScale(0);
    const int kind = game().windows.tutorialKind;
    if (kind < 0 || kind >= int(kKinds.size())) return;
    showPage(kKinds[size_t(kind)].first);
}

void Tutorial::showPage(int page) {
    const int kind = game().windows.tutorialKind;
    if (kind < 0 || kind >= int(kKinds.size()) || page < 0 || page >= kPages) return;
    game().windows.tutorialPage = page;
    if (Picture* p = image.get()) {
        p->show(Tutorialsprite[size_t(page)]);
        p->size = p->size * kKinds[size_t(kind)].scale;
    }
    for (int i = 0; i < kPages; ++i) setShown(tutrialtext[size_t(i)], i == page);
    // Kind 2 covers pages 4 to 6, so pages 4 and 5 show the next button and page 6 the end button.
    const bool last = page >= kKinds[size_t(kind)].last;
    setShown(Button[0], !last);
    setShown(Button[1], last);
}

void Tutorial::NextButton() {
    SoundEffects::uise(0);
    showPage(game().windows.tutorialPage + 1);
}

void Tutorial::EndButton() {
    SoundEffects::uise(2);
    world().setTimeScale(1);
    object().destroy();
}

}  // namespace qb
