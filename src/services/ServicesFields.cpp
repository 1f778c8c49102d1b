#include "services/ServicesFields.h"

#include "services/AudioManager.h"
#include "services/ChooseLanguage.h"
#include "platform/Registry.h"

namespace qb {

void registerServicesFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.add("ChooseLanguage.Language", ChooseLanguage::Language);
    f.add("AudioManager.AudioVolume", AudioManager::AudioVolume);
    f.add("AudioManager.SEVolume", AudioManager::SEVolume);
}

}  // namespace qb
