#pragma once
#include <cmath>
#include <memory>

#include "content/Content.h"
#include "platform/World.h"
#include "support/Game.h"
#include "support/TestWorld.h"

namespace qb::bench {

// A world with the game's content, seed 7, a manual clock and a store in memory, the "Battle"
// scene of `stage` loaded as after a finished run (so without the tutorial).
inline std::unique_ptr<testing::TestWorld> battleWorld(int stage) {
    auto world = std::make_unique<testing::TestWorld>(7);
    content::registerContent(world->world);
    testing::game().progress.runsPlayed = 1;
    testing::game().run.stage = stage;
    world->world.loadSceneNow("Battle");
    return world;
}

// Frames at `fps` until the run's count-down has reached "START"; false after `seconds`.
inline bool runToPlay(World& w, int fps, double seconds) {
    for (long f = std::lround(seconds * fps); f > 0 && testing::game().run.state != GameState::Play; --f)
        w.frame(1.0 / fps);
    return testing::game().run.state == GameState::Play;
}

}  // namespace qb::bench
