/*
 * Publishes flags under fixed names, each a function that tests whether a single instance exists.
 */
#include "flow/FlowFields.h"

#include "flow/RunManager.h"
#include "flow/PauseWindow.h"
#include "flow/ResultWindow.h"
#include "stages/StageManager.h"
#include "flow/TitleManager.h"
#include "platform/Registry.h"
#include "state/SingleInstance.h"

namespace qb {

void registerFlowFields() {
    auto& f = SharedFields::instance();
    // The key differs from the class tested: a reader must ask for "GameManager.instance" to learn
    // about RunManager.
    f.addFlag("GameManager.instance", [] { return hasInstance<RunManager>(); });

    f.addFlag("StageManager.instance", [] { return hasInstance<StageManager>(); });

    registerResultFields();
}

}  // namespace qb
