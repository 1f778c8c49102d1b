#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"

namespace qb {

// Switches the home screen's windows: the chosen one at the centre, the others off the screen.
class WindowTabs : public GameComponent {
public:
    QB_COMPONENT_AS(WindowTabs, UIController)

    std::vector<ObjRef> Window;
    bool startflag = false;   // the first window opens silently while the screen is built

    void awake() override;
    void OpenWindow(int num);
};

}  // namespace qb
