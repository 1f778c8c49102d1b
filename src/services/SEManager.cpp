#include "services/SEManager.h"

#include "platform/World.h"
#include "state/SingleInstance.h"

namespace qb {

Ref<SEManager> SEManager::instance;

SEManager::~SEManager() { releaseInstance(*this, instance); }

void SEManager::awake() { becomeInstance(*this, instance, true); }

void SEManager::uise(int num) { World::current().sound().playEffect(SoundKind::UI, num); }

void SEManager::battlese(int num) { World::current().sound().playEffect(SoundKind::Battle, num); }

}  // namespace qb
