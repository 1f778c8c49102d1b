/*
 * Creates a world's session on first request; the downcast relies on setData receiving nothing but
 * a GameSession.
 */
#include "state/GameSession.h"

namespace qb {

GameSession& session(World& w) {
    if (!w.data()) w.setData(std::make_unique<GameSession>());
    return static_cast<GameSession&>(*w.data());
}

}  // namespace qb
