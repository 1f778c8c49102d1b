#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {

class Slider;

// The pause window's own controls: the side of the swap button and the two volumes. Its close,
// resume, retry and home buttons hand over to the run manager.
class PauseWindow : public Component {
public:
    QB_COMPONENT(PauseWindow)

    static int Buttonposi;                      // side of the swap button: 0 right, 1 left
    static std::array<Vec3, 2> ButtonPosition;  // swap button by side
    static std::array<Vec3, 2> CursorPosition;  // choice marker by side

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
