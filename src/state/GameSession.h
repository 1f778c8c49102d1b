#pragma once
#include "platform/Object.h"
#include "platform/World.h"
#include "state/BattleEvents.h"
#include "state/BattleLists.h"
#include "state/HeroState.h"
#include "state/Progress.h"
#include "state/RunState.h"
#include "state/Settings.h"
#include "state/StageFigures.h"
#include "state/WindowState.h"

namespace qb {

// Everything the game keeps while the program runs, owned by the world it plays in: scenes come
// and go, the session stays.
struct GameSession : WorldData {
    RunState run;
    StageFigures figures;
    HeroState heroes;
    Progress progress;
    Settings settings;
    WindowState windows;
    BattleLists battle;
    BattleEvents events;
};

// The world's session, made on first use.
GameSession& session(World& w);

// A component of the game: it reaches the session through its own world.
class GameComponent : public Component {
protected:
    GameSession& game() const { return session(world()); }
};

}  // namespace qb
