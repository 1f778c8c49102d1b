/*
 * Hands an effect index and its kind to the current world's sound system; awake claims the single
 * instance, which neither play call consults.
 */
#include "services/SoundEffects.h"

#include "platform/World.h"
#include "state/SingleInstance.h"

namespace qb {



void SoundEffects::awake() { becomeInstance(*this, true); }

void SoundEffects::uise(int num) { World::current().sound().playEffect(SoundKind::UI, num); }

void SoundEffects::battlese(int num) { World::current().sound().playEffect(SoundKind::Battle, num); }

}  // namespace qb
