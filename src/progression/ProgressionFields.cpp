#include "progression/ProgressionFields.h"

#include "platform/Registry.h"
#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/QuitReword.h"
#include "progression/ShopManager.h"
#include "progression/Tutrial.h"

namespace qb {

void registerProgressionFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("ShopManager.Instance", [] { return ShopManager::Instance.alive(); });
    f.addFlag("MissionManager.instance", [] { return MissionManager::instance.alive(); });
    f.addFlag("HomeManager.instance", [] { return HomeManager::instance.alive(); });
    f.addFlag("QuitReword.instance", [] { return QuitReword::instance.alive(); });
}

}  // namespace qb
