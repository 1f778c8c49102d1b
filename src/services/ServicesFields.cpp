#include "services/ServicesFields.h"

#include "platform/Registry.h"
#include "state/SingleInstance.h"
#include "services/AudioManager.h"
#include "services/ChooseLanguage.h"
#include "services/SEManager.h"

namespace qb {

void registerServicesFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("AudioManager.Instance", [] { return hasInstance<AudioManager>(); });
    f.addFlag("SEManager.instance", [] { return hasInstance<SEManager>(); });
}

}  // namespace qb
