#pragma once
#include <cmath>
#include <memory>

#include "platform/Clock.h"
#include "platform/World.h"
#include "platform/store/SqliteStore.h"

namespace qb::testing {

// A world with a fixed seed, a manual wall clock and a store in memory, stepped in fixed frames.
struct TestWorld {
    explicit TestWorld(uint64_t seed = 1)
        : clock(*parseIso("2030-01-02T03:04:05Z")), store(SqliteStore::openInMemory()), world(seed) {
        world.platform().clock = &clock;
        world.platform().store = store.get();
    }

    // Simulated seconds of frames, the wall clock moving with them.
    void run(double seconds) {
        for (long n = std::lround(seconds * fps); n > 0; --n) frame();
    }
    void frame() {
        world.frame(1.0 / fps);
        clock.advance(1.0 / fps);
    }

    int fps = 30;
    ManualClock clock;
    std::unique_ptr<SqliteStore> store;
    World world;
};

}  // namespace qb::testing
