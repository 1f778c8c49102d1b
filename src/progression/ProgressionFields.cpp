/*
 * Publishes, under fixed text names, whether certain home screen components currently exist.
 */
#include "progression/ProgressionFields.h"

#include "platform/Registry.h"
#include "state/SingleInstance.h"
#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/AwayReward.h"
#include "progression/ShopManager.h"
#include "progression/Tutorial.h"

namespace qb {

void registerProgressionFields() {
    auto& f = SharedFields::instance();
    // The lambda is stored, not its result, so the flag can follow instances that come and go
    // after registration.
    f.addFlag("ShopManager.Instance", [] { return hasInstance<ShopManager>(); });
    f.addFlag("MissionManager.instance", [] { return hasInstance<MissionManager>(); });
    f.addFlag("HomeManager.instance", [] { return hasInstance<HomeManager>(); });
    // This name differs from the class behind it, AwayReward; readers look the flag up by the
    // text.
    f.addFlag("QuitReword.instance", [] { return hasInstance<AwayReward>(); });
}

}  // namespace qb
