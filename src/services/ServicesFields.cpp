/*
 * Registers three flags that tell whether the music, effect and leaderboard instances exist. Each
 * is given as a function, so its answer comes from the moment of the call, not of registration.
 */
#include "services/ServicesFields.h"

#include "platform/Registry.h"
#include "state/SingleInstance.h"
#include "services/Leaderboard.h"
#include "services/MusicPlayer.h"
#include "services/LanguageChoice.h"
#include "services/SoundEffects.h"

namespace qb {

void registerServicesFields() {
    auto& f = SharedFields::instance();
    f.addFlag("AudioManager.Instance", [] { return hasInstance<MusicPlayer>(); });
    f.addFlag("SEManager.instance", [] { return hasInstance<SoundEffects>(); });
    f.addFlag("GooglePlay.Instance", [] { return hasInstance<Leaderboard>(); });
}

}  // namespace qb
