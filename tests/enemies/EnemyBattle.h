#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "support/Game.h"
#include "content/Content.h"
#include "enemies/MonsterHP.h"
#include "flow/ScreenCover.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "stages/StageSummoner.h"
#include "support/TestWorld.h"

namespace qb::testing {

// The real "Battle" scene, both heroes standing and firing, run to "START" at one physics step
// per frame with the stage script held back, so each test brings in the enemies it watches.
class EnemyBattle : public ::testing::Test {
protected:
    static constexpr int kFps = 50;
    static constexpr int kSturdy = 1000000;   // hit points no hero bullet wears down in a test

    void SetUp() override {
        content::registerContent(w);
        qb::testing::game().progress.runsPlayed = 1;   // no tutorial
        qb::testing::game().run.stage = 0;
        t.fps = kFps;
        w.loadSceneNow("Battle");
        ASSERT_TRUE(runUntil([] { return qb::testing::game().run.state == GameState::Play; }, 10));
        if (StageSummoner* s = World::current().instance<StageManager>()->stageSummon0.get()) s->stopAllSequences();
    }

    template <class Condition>
    bool runUntil(Condition done, double timeout) {
        for (long n = std::lround(timeout * kFps); n > 0 && !done(); --n) t.frame();
        return done();
    }
    void run(double seconds) { t.run(seconds); }

    Object& hero(int h) const { return *w.find(h == 0 ? "Player" : "Player1"); }
    Object& canvas() const { return *game().battle.canvas; }

    // An enemy from its template, placed and listed as the stage script does, too sturdy for the
    // heroes' own shots to matter.
    Object& place(std::string_view path, Vec3 posi) {
        Object& o = w.instantiate(w.templ(path), &canvas(), posi);
        o.position = posi;
        if (auto* hp = o.get<MonsterHP>()) {
            hp->HP = kSturdy;
            qb::testing::game().battle.monsters.emplace_back(o);
        }
        return o;
    }

    // A monster's needle just above `target`, falling onto it.
    Object& bulletOnto(const Object& target) {
        Object& b = place("Enemy/Bullet/Needle", target.position + Vec3{0, 100, 0});
        b.get<Body>()->velocity = {0, -1000};
        return b;
    }

    TestWorld t{7};
    World& w = t.world;
};

}  // namespace qb::testing
