/*
 * Carries a language button press to the settings, the save store, the marker and the text
 * facility, in that order; awake only puts the marker back from the settings.
 */
#include "services/LanguageChoice.h"

#include "platform/World.h"
#include "services/SoundEffects.h"

namespace qb {


void LanguageChoice::apply(int num) {
    World::current().text().setLanguage(num == 1 ? qb::Language::English : qb::Language::Japanese);
}

void LanguageChoice::awake() {
    if (Object* c = Cursor.get()) c->position = CursorPosition[game().settings.language == 1 ? 1 : 0];
}

void LanguageChoice::ChangePosiButton(int num) {
    // num indexes CursorPosition below, so other values are dropped first.
    if (num != 0 && num != 1) return;
    game().settings.language = num;
    if (KeyValueStore* store = World::current().store()) store->saveInt("Language", num);
    if (Object* c = Cursor.get()) c->position = CursorPosition[size_t(num)];
    apply(num);
    SoundEffects::uise(0);
}

}  // namespace qb
