/*
 * Plays interface and battle effects by index through the current world's sound system; awake
 * claims the single instance, which neither call consults.
 */
#include "services/SEManager.h"

#include "platform/World.h"
#include "state/SingleInstance.h"

namespace qb {



void SEManager::awake() { becomeInstance(*this, true); }

void SEManager::uise(int num) { World::current().sound().playEffect(SoundKind::UI, num); }

void SEManager::battlese(int num) { World::current().sound().playEffect(SoundKind::Battle, num); }

}  // namespace qb
