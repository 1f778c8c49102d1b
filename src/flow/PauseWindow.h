#pragma once
#include "state/GameSession.h"
#include <array>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

class Slider;

// The pause window's own controls: the side of the swap button and the two volumes. Its close,
// resume, retry and home buttons hand over to the run manager.
class PauseWindow : public GameComponent {
public:
    QB_COMPONENT(PauseWindow)

    static constexpr std::array<Vec3, 2> ButtonPosition{Vec3(500, -400, 0), Vec3(-500, -400, 0)};  // swap button by side
    static constexpr std::array<Vec3, 2> CursorPosition{Vec3(150, 75, 0), Vec3(-150, 75, 0)};      // choice marker by side

    // Scene data.
    Ref<Slider> BGMslider, SEslider;
    ObjRef Cursor;

    void awake() override;
    void start() override;

    void PushClose();
    void PushResume();
    void PushRetry();
    void PushBackHome();
    void ChangePosiButton(int num);
    void BGMOnValueChanged();
    void SEOnValueChanged();

private:
    void placeCursor(int side);
};

}  // namespace qb
