#pragma once
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb::testing {

// The session of the world a test is playing in.
inline GameSession& game() { return session(World::current()); }

}  // namespace qb::testing
