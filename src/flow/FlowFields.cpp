#include "flow/FlowFields.h"

#include "flow/GameManager.h"
#include "flow/PauseWindow.h"
#include "flow/ResaultWindow.h"
#include "stages/StageManager.h"
#include "flow/TitleManager.h"
#include "platform/Registry.h"
#include "state/SingleInstance.h"

namespace qb {

void registerFlowFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("GameManager.instance", [] { return hasInstance<GameManager>(); });

    f.addFlag("StageManager.instance", [] { return hasInstance<StageManager>(); });

    registerResultFields();
}

}  // namespace qb
