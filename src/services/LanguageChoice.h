#pragma once
#include "state/GameSession.h"
#include <array>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

// The two language buttons (0 Japanese, 1 English) and the marker over the chosen one.
class LanguageChoice : public GameComponent {
public:
    QB_COMPONENT_AS(LanguageChoice, ChooseLanguage)

    static constexpr std::array<Vec3, 2> CursorPosition{Vec3(-150, 70, 0), Vec3(150, 70, 0)};   // marker over button 0 and 1
    ObjRef Cursor;

    void ChangePosiButton(int num);
    void awake() override;

    // Tells the text facility the language of button `num`.
    static void apply(int num);
};

}  // namespace qb
