#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"

namespace qb {

class Picture;

// The battle's scrolling background: shows the current stage's picture and slides down, jumping
// back to the top once it has left the screen.
class BackgroundScroll : public GameComponent {
public:
    QB_COMPONENT_AS(BackgroundScroll, BGSlide)

    static constexpr float kStep = 6;      // units per physics step
    static constexpr float kWrap = 2208;   // at or below -kWrap the picture jumps to +kWrap

    Ref<Picture> image;

    void start() override;
    void fixedUpdate() override { scroll(object()); }

    // One physics step of the scroll; the home screen's background moves the same way.
    static void scroll(Object& o);
};

}  // namespace qb
