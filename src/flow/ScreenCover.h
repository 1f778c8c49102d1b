#pragma once
#include "state/GameSession.h"
#include "platform/Function.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace qb {

class Panel;

// The screen cover of every scene change: one for the whole program, drawn above everything.
class ScreenCover : public GameComponent {
public:
    QB_COMPONENT_AS(ScreenCover, Fade)
    using Action = InplaceFunction<void()>;

    bool StartFade = false;
    float cutoutRange = 0;   // 0 = screen visible, 1 = covered

    void FadeIn(float time, Action action = {});
    void FadeOut(float time, Action action = {});

    void awake() override;
    void update() override;

private:
    Sequence fadeCor(float time, bool closing, Action action);
    void setRange(float r);
};

}  // namespace qb
