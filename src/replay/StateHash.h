#pragma once
#include <cstdint>

namespace qb {
class World;
}

namespace qb::replay {

// A fingerprint of what a run's future depends on and a player sees: every published field of
// the world's session and the place of every live object, in the world's own order. Two runs
// that agree on it a second apart have played the same second; cheap enough for once a second.
uint64_t stateHash(World& world);

}  // namespace qb::replay
