/*
 * Hands whatever enters the trigger to touchHero, with no filter of its own.
 */
#include "enemies/ObjectDirectAttack.h"

#include "enemies/HeroContact.h"

namespace qb {

void ObjectDirectAttack::onTrigger(Object& other) { touchHero(other); }

}  // namespace qb
