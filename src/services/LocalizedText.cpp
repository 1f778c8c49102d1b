/*
 * Compares the text facility's language with the last one shown on each update and sets the label
 * again only when they differ.
 */
#include "services/LocalizedText.h"

#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb {

void LocalizedText::update() {
    if (!shownOnce_ || world().text().language() != shown_) refresh();
}

void LocalizedText::refresh() {
    Label* l = object().get<Label>();
    // Without a label shownOnce_ stays false, so update keeps trying until there is one.
    if (!l) return;
    shown_ = world().text().language();
    shownOnce_ = true;
    l->setText(world().text().text(key));
}

}  // namespace qb
