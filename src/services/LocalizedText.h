#pragma once
#include <string>

#include "platform/Localization.h"
#include "platform/Object.h"

namespace qb {

// Keeps the label on its object in the player's language: a language chosen while the screen
// is shown applies at once.
class LocalizedText : public Component {
public:
    QB_COMPONENT(LocalizedText)

    std::string key;

    void awake() override { refresh(); }
    void update() override;

private:
    void refresh();
    bool shownOnce_ = false;
    Language shown_ = Language::Japanese;
};

}  // namespace qb
