#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/Game.h"
#include "content/Content.h"
#include "flow/ScreenCover.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "heroes/HeroSwap.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "stages/StageSummoner.h"
#include "support/TestWorld.h"

namespace qb::testing {

// The real "Battle" scene at one physics step per frame, run up to "START" with the stage script
// held back, so each test places the enemies and drops it watches. `prepare` runs on the shared
// fields after they are reset and before the scene loads (upgrade levels, costumes).
class HeroBattle : public ::testing::Test {
protected:
    static constexpr int kFps = 50;

    template <class Prepare>
    void begin(Prepare prepare) {
        content::registerContent(w);
        qb::testing::game().progress.runsPlayed = 1;   // no tutorial
        qb::testing::game().run.stage = 0;
        prepare();
        t.fps = kFps;
        w.loadSceneNow("Battle");
        for (int n = 0; n < 10 * kFps && qb::testing::game().run.state != GameState::Play; ++n) t.frame();
        ASSERT_EQ(qb::testing::game().run.state, GameState::Play);
        if (StageSummoner* s = World::current().instance<StageManager>()->stageSummon0.get()) s->stopAllSequences();
        sounds();
    }
    void begin() {
        begin([] {});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) t.frame();
    }
    void run(double seconds) { t.run(seconds); }

    Object& hero(int h) const { return *w.find(h == 0 ? "Player" : "Player1"); }
    Object& canvas() const { return *game().battle.canvas; }
    FirstHeroGun& gun0() const { return *hero(0).get<FirstHeroGun>(); }
    SecondHeroGun& gun1() const { return *hero(1).get<SecondHeroGun>(); }

    // Battle sounds since the last call, as the driver writes them ("battlese:5").
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        w.sound().drainCalls([&](SoundCall c) {
            if (c.kind == SoundKind::Battle) out.push_back("battlese:" + std::to_string(c.index));
        });
        return out;
    }
    int count(const std::vector<std::string>& calls, const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    TestWorld t{7};
    World& w = t.world;
};

}  // namespace qb::testing
