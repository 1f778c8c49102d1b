#include "flow/FlowFields.h"

#include "flow/GameManager.h"
#include "flow/PauseWindow.h"
#include "flow/ResaultWindow.h"
#include "stages/StageManager.h"
#include "flow/TitleManager.h"
#include "platform/Registry.h"

namespace qb {

void registerFlowFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("GameManager.instance", [] { return GameManager::instance.alive(); });

    f.addFlag("StageManager.instance", [] { return StageManager::instance.alive(); });

    registerResultFields();
}

}  // namespace qb
