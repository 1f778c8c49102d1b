#pragma once
#include "state/GameSession.h"
#include <array>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// The picture-book tutorial. Whoever opens it sets TutorialType first: 0, 1 or 2. While it is
// shown, time stands still.
class Tutorial : public GameComponent {
public:
    QB_COMPONENT_AS(Tutorial, Tutrial)

    static constexpr int kPages = 7;
    std::array<Sprite, kPages> Tutorialsprite;
    Ref<Picture> image;
    std::array<ObjRef, kPages> tutrialtext;
    std::array<ObjRef, 2> Button;   // next, end

    void awake() override;
    void NextButton();
    void EndButton();

    struct Kind {
        int first, last;
        float scale;
    };
    static constexpr std::array<Kind, 3> kKinds{Kind{0, 1, 2.0f}, Kind{2, 3, 2.0f}, Kind{4, 6, 1.5f}};

private:
    void showPage(int page);
};

}  // namespace qb
