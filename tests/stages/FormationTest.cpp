/*
 * Runs the stage scripts' formations, walls, fairies and summon circles in a loaded battle scene
 * and checks where, when and with which sprite and speed monsters appear. ScriptBench starts a
 * sequence and, after each frame, logs and destroys whatever is new in the shared list
 * battle.monsters, so a record holds the values a monster had when first seen. The tests compare
 * that log with the untouched template and with tables of expected places and times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "support/Game.h"
#include "enemies/MoveOnly.h"
#include "support/BattleWorld.h"
#include "platform/Widgets.h"
#include "stages/StageScript.h"
#include "stages/StageSummoner.h"

namespace qb::testing {
namespace {

// One placed enemy as it stood the frame it appeared.
struct Placed {
    double time;     // seconds after the sequence started
    Vec3 posi;
    Sprite look;
    std::optional<float> speedX;   // MoveOnly.MoveSpeedX, when it has a mover
    bool circleBelow;              // a running summon circle stands where it appeared
    bool mirrored;
};

// A stage's script in the real scene, before START, with nothing else summoning.
struct ScriptBench {
    BattleWorld b;
    std::set<uint64_t> seen;

    explicit ScriptBench(int stage = 0) : b(stage) { b.t.run(1); }
    StageSummoner& script() { return b.script(); }

    // The comparison is exact, which works because collect() asks in the frame the monster
    // appears, before it has moved off its circle. A finished circle stays in the stock but parks
    // elsewhere, so it does not match.
    bool circleAt(Vec3 p) {
        for (const ObjRef& c : script().MagicCircleStock)
            if (c && c->position == p) return true;
        return false;
    }
    // Each listed monster must carry a Picture; a MoveOnly is optional and leaves speedX empty
    // when absent.
    void collect(double start, std::vector<Placed>& out) {
        for (const ObjRef& ref : qb::testing::game().battle.monsters) {
            Object* o = ref.get();
            if (!o || !seen.insert(o->id().gen).second) continue;
            auto* mover = o->get<MoveOnly>();
            out.push_back({b.now() - start, o->position, o->get<Picture>()->sprite,
                           mover ? std::optional(mover->MoveSpeedX) : std::nullopt, circleAt(o->position),
                           o->mirror});
            o->destroy();
        }
    }
    // Collects once before the first frame, so that a monster placed by startSequence itself is
    // logged at time 0.
    std::vector<Placed> run(Sequence seq, double seconds) {
        std::vector<Placed> out;
        const double start = b.now();
        script().startSequence("test", std::move(seq));
        collect(start, out);
        for (long n = std::lround(seconds * b.t.fps); n > 0; --n) {
            b.t.frame();
            collect(start, out);
        }
        return out;
    }
    // The look and mover speed that monster template k has before a formation touches it.
    std::pair<Sprite, std::optional<float>> templateOf(int k) {
        // `k` must be a valid index into MonsterObject. The values are copied into the pair before
        // the probe is destroyed.
        Object& probe = b.w.instantiate(*script().MonsterObject[size_t(k)], nullptr, {0, 0, 0});
        auto* mover = probe.get<MoveOnly>();
        std::pair result{probe.get<Picture>()->sprite, mover ? std::optional(mover->MoveSpeedX) : std::nullopt};
        probe.destroy();
        return result;
    }
};

using P = std::vector<Vec2>;

TEST(StageFormations, EachFormationPlacesItsSixMonstersWhereAndWhenItSays) {
    struct Case {
        int num, monster;
        P posi;                      // in order of appearance; empty: checked below
        std::vector<double> times;
        std::vector<int> flipped;    // indices with MoveSpeedX negated
    };
    // In rows, three come together and the next three 0.4 s later. In chain they come 0.1 s apart
    // with 0.4 s between the rows, in steps 0.3 s apart with 0.5 s between the passes.
    const std::vector<double> rows{0.1, 0.1, 0.1, 0.5, 0.5, 0.5}, chain{0.1, 0.2, 0.3, 0.7, 0.8, 0.9},
        steps{0.1, 0.4, 0.7, 1.2, 1.5, 1.8}, pairs{0.1, 0.1, 0.5, 0.5, 0.9, 0.9};
    // The side decides the sign of the speed: formation 7 negates it for the left one of each pair
    // (indices 0, 2 and 4), formation 8 at x -500 for all six, and formation 6 at x 500 for none.
    const Case cases[] = {
        {0, 0, P{{150, 400}, {300, 400}, {450, 400}, {150, 500}, {300, 500}, {450, 500}}, rows, {}},
        {1, 0, P{{-150, 400}, {0, 400}, {150, 400}, {-150, 500}, {0, 500}, {150, 500}}, rows, {}},
        {2, 0, P{{-150, 400}, {-300, 400}, {-450, 400}, {-150, 500}, {-300, 500}, {-450, 500}}, rows, {}},
        {3, 1, P{{150, 500}, {300, 500}, {450, 500}, {150, 600}, {300, 600}, {450, 600}}, chain, {}},
        {4, 1, P{{-150, 500}, {0, 500}, {150, 500}, {-150, 600}, {0, 600}, {150, 600}}, chain, {}},
        {5, 1, P{{-150, 500}, {-300, 500}, {-450, 500}, {-150, 600}, {-300, 600}, {-450, 600}}, chain, {}},
        {6, 2, P{{500, 250}, {500, 350}, {500, 450}, {500, 250}, {500, 350}, {500, 450}}, steps, {}},
        {7, 2, P{{-100, 0}, {100, 0}, {-100, 200}, {100, 200}, {-100, 400}, {100, 400}}, pairs, {0, 2, 4}},
        {8, 2, P{{-500, 250}, {-500, 350}, {-500, 450}, {-500, 250}, {-500, 350}, {-500, 450}}, steps,
         {0, 1, 2, 3, 4, 5}},
        {9, 3, P{}, steps, {}},
    };
    for (const Case& c : cases) {
        // A new bench for every row, so that no circle left from an earlier formation can satisfy
        // circleBelow and the random draws start from the same seed.
        ScriptBench bench;
        const auto [look, speed] = bench.templateOf(c.monster);
        const auto placed = bench.run(bench.script().MakeEnemy(c.num), 2.5);
        ASSERT_EQ(placed.size(), 6u) << "formation " << c.num;
        for (size_t i = 0; i < 6; ++i) {
            const Placed& m = placed[i];
            SCOPED_TRACE("formation " + std::to_string(c.num) + " monster " + std::to_string(i));
            if (c.posi.empty()) {
                // Three along y 450, each pulled left by its own draw in [0, 100].
                const float base = -150.0f * float(i % 3);
                EXPECT_EQ(m.posi.y, 450);
                EXPECT_LE(m.posi.x, base);
                EXPECT_GE(m.posi.x, base - 100);
            } else {
                EXPECT_EQ(m.posi, Vec3(c.posi[i].x, c.posi[i].y, 0));
            }
            // One and a half frames is 0.05 s at 30 fps, half the smallest gap in the tables, so a
            // monster a whole 0.1 s slot off fails.
            EXPECT_NEAR(m.time, c.times[i], 1.5 * bench.b.frameTime());
            EXPECT_EQ(m.look, look);
            const bool flipped = std::count(c.flipped.begin(), c.flipped.end(), int(i)) > 0;
            if (speed) {
                EXPECT_EQ(m.speedX, flipped ? -*speed : *speed);
            }
            // Pairs share one circle, at the left.
            EXPECT_EQ(m.circleBelow, c.num != 7 || i % 2 == 0);
        }
        if (c.posi.empty()) {
            EXPECT_NE(placed[0].posi.x, placed[3].posi.x) << "drawn afresh for each monster";
        }
    }
}

TEST(StageFormations, WallsMarchNineMonstersAcrossFromEitherSide) {
    for (int num : {0, 1}) {
        ScriptBench bench;
        const auto [look, speed] = bench.templateOf(0);
        // Wall 0 runs from x 650 down to -550 and wall 1 from -650 up to 550; the ninth monster is
        // due at 0.8 s.
        const auto placed = bench.run(bench.script().MakeEnemyWall(num), 1.2);
        ASSERT_EQ(placed.size(), 9u) << "wall " << num;
        for (size_t i = 0; i < 9; ++i) {
            const float x = num == 0 ? 650.0f - 150.0f * float(i) : -650.0f + 150.0f * float(i);
            EXPECT_EQ(placed[i].posi, Vec3(x, 400, 0)) << "wall " << num << " monster " << i;
            EXPECT_NEAR(placed[i].time, 0.1 * double(i), 1.5 * bench.b.frameTime());
            EXPECT_EQ(placed[i].look, look);
            EXPECT_FALSE(placed[i].circleBelow);
        }
    }
}

TEST(StageFormations, FairiesComeFromEitherSideFacingTheirWay) {
    ScriptBench bench;
    std::vector<Placed> placed;
    // No frame runs between the calls, so each fairy is logged just as it was placed.
    for (int k = 0; k < 24; ++k) {
        bench.script().MakeEnemyFairy();
        bench.collect(bench.b.now(), placed);
    }
    Object& fairy = bench.b.w.instantiate(*bench.script().Fairy, nullptr);
    const float speed = fairy.get<MoveOnly>()->MoveSpeedX;
    fairy.destroy();
    int left = 0, right = 0;
    for (const Placed& p : placed) {
        EXPECT_EQ(std::fabs(p.posi.x), 500);
        EXPECT_GE(p.posi.y, 200);
        EXPECT_LE(p.posi.y, 500);
        const bool fromLeft = p.posi.x < 0;
        (fromLeft ? left : right) += 1;
        // The template holds the speed for the right side, so a fairy at x -500 must be mirrored
        // and have that speed negated. One without a mover fails the speed check too, as an empty
        // optional equals no float.
        EXPECT_EQ(p.mirrored, fromLeft);
        EXPECT_EQ(p.speedX, fromLeft ? -speed : speed);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    bench.script().MakeEnemyMimic();
    // If no mimic were placed, back() would still be a fairy at x 500 or -500 and the position
    // check would fail.
    bench.collect(bench.b.now(), placed);
    EXPECT_EQ(placed.back().posi, Vec3(0, 200, 0));
}

TEST(StageFormations, CirclesAreReusedOnlyOnceTheyHaveFinished) {
    ScriptBench bench;
    StageSummoner& s = bench.script();
    s.SummonEffect({100, 100, 0});
    s.SummonEffect({200, 100, 0});
    ASSERT_EQ(s.MagicCircleStock.size(), 2u);
    // After 0.3 s both circles are still running, so the next call has to add a third to the
    // stock.
    bench.b.t.run(0.3);
    s.SummonEffect({300, 100, 0});
    EXPECT_EQ(s.MagicCircleStock.size(), 3u) << "a running circle is never taken";
    bench.b.t.run(0.7);
    // The first two have parked; the first in the list is taken again, and starts over.
    s.MagicCircleStock[0]->rotation = 123;
    s.SummonEffect({-50, 700, 0});
    EXPECT_EQ(s.MagicCircleStock.size(), 3u);
    Object& reused = *s.MagicCircleStock[0];
    EXPECT_EQ(reused.position, Vec3(-50, 700, 0));
    EXPECT_EQ(reused.rotation, 0);
    EXPECT_EQ(reused.scale.x, 0);
    // One call takes one circle: the second stays parked at y 1242 or above, far from where the
    // formations stand.
    EXPECT_GE(s.MagicCircleStock[1]->position.y, 1242);
}

// Where monster k of a later stage's formation may stand: exact where the table fixes it,
// within its random range where a draw moves it.
struct Spot {
    float xLo, xHi, yLo, yHi;
};
// With equal bounds, the test's pair of >= and <= checks demands the exact value, so fixed and
// drawn places share one check.
Spot at(float x, float y) { return {x, x, y, y}; }

TEST(StageFormations, LaterStagesPlaceTheirOwnFormations) {
    using Kind = Formation::Kind;
    struct Case {
        int stage, num, monster;
        Kind kind;
        int groups, perGroup;
        double pause;
        // A plain function pointer, so the lambdas in the table cannot capture. Singles have one
        // group, so n stays 0 and i counts through all the monsters.
        Spot (*spot)(int n, int i);   // row or pass n, index i
        bool flipped;                 // every monster's MoveSpeedX negated (pairs: the left one)
    };
    // Some ranges move with the index: in formation 4 of stage 1, monster 5 may stand from x -450
    // to -250. In others only the second pass is drawn: formation 9 of stage 1 fixes x at 300
    // first, then allows 100 to 500.
    const Case cases[] = {
        {1, 0, 0, Kind::Rows, 2, 3, 0, [](int n, int i) { return at(200.0f * i, 400.0f + 100 * n); }, false},
        {1, 2, 0, Kind::Rows, 2, 3, 0, [](int n, int i) { return at(-200.0f * i, 400.0f + 100 * n); }, false},
        {1, 3, 1, Kind::Singles, 1, 6, 0.2, [](int, int) { return Spot{-500, 500, 500, 500}; }, false},
        {1, 4, 1, Kind::Singles, 1, 6, 0.2,
         [](int, int k) { return Spot{300.0f - 150 * k, 500.0f - 150 * k, 500, 500}; }, false},
        {1, 7, 2, Kind::Pairs, 3, 2, 0, [](int n, int i) { return at(i == 0 ? -100 : 100, 200.0f * n); }, true},
        {1, 8, 2, Kind::Steps, 2, 3, 0, [](int, int i) { return at(-500, 250.0f + 100 * i); }, true},
        {1, 9, 3, Kind::Steps, 2, 3, 0,
         [](int n, int i) { return n == 0 ? at(300, 200.0f - 50 * i) : Spot{100, 500, 200.0f - 50 * i, 200.0f - 50 * i}; },
         false},
        {2, 1, 0, Kind::Pairs, 3, 2, 0, [](int n, int i) { return at(i == 0 ? -100 : 100, 200.0f * n); }, true},
        {2, 2, 0, Kind::Steps, 2, 3, 0, [](int, int i) { return at(-500, 250.0f + 100 * i); }, true},
        {2, 3, 1, Kind::Chain, 2, 3, 0, [](int n, int i) { return at(150.0f + 150 * i, 500.0f + 100 * n); }, false},
        {2, 4, 1, Kind::Singles, 1, 6, 0.1, [](int, int) { return Spot{-550, 550, 500, 500}; }, false},
        {2, 7, 2, Kind::Steps, 2, 3, 0,
         [](int n, int i) { return n == 0 ? at(-300, 200.0f - 50 * i) : Spot{-500, -100, 200.0f - 50 * i, 200.0f - 50 * i}; },
         false},
        {2, 9, 3, Kind::Rows, 2, 3, 0, [](int n, int i) { return at(150.0f + 150 * i, 400.0f + 100 * n); }, false},
        {3, 0, 0, Kind::Rows, 2, 4, 0, [](int n, int i) { return at(-100.0f + 150 * i, 400.0f + 100 * n); }, false},
        {3, 5, 1, Kind::Rows, 2, 4, 0, [](int n, int i) { return at(250.0f - 150 * i, 400.0f + 100 * n); }, false},
        {3, 6, 2, Kind::Steps, 2, 4, 0, [](int, int i) { return Spot{100, 500, 200.0f - 50 * i, 200.0f - 50 * i}; }, false},
        {3, 8, 2, Kind::Singles, 1, 8, 0.2, [](int, int) { return Spot{-500, 500, 200, 200}; }, false},
        {3, 9, 3, Kind::Chain, 2, 4, 0, [](int n, int i) { return at(130.0f * i, 200.0f + 100 * n); }, false},
        {3, 10, 3, Kind::Singles, 1, 8, 0.1, [](int, int) { return Spot{-550, 550, 200, 450}; }, false},
        {3, 11, 3, Kind::Chain, 2, 4, 0, [](int n, int i) { return at(-130.0f * i, 200.0f + 100 * n); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " formation " + std::to_string(c.num));
        ScriptBench bench(c.stage);
        const auto [look, speed] = bench.templateOf(c.monster);
        // The latest monster in the table, the last of the four-step passes of stage 3, is due at
        // 2.4 s, so 3 s covers every row.
        const auto placed = bench.run(bench.script().MakeEnemy(c.num), 3);
        ASSERT_EQ(placed.size(), size_t(c.groups * c.perGroup));
        double clock = 0;   // when the next monster should appear, by the sequence's own timing
        for (int n = 0, k = 0; n < c.groups; ++n) {
            for (int i = 0; i < c.perGroup; ++i, ++k) {
                const Placed& m = placed[size_t(k)];
                SCOPED_TRACE("monster " + std::to_string(k));
                switch (c.kind) {
                    case Kind::Rows: clock = n * 0.4 + 0.1; break;
                    case Kind::Chain: clock = n * (0.1 * c.perGroup + 0.3) + 0.1 * (i + 1); break;
                    // A pass lasts 0.3 s per monster plus a 0.2 s rest. With four to a pass, the
                    // last of the second is due at 1.4 + 0.9 + 0.1 = 2.4 s.
                    case Kind::Steps: clock = n * (0.3 * c.perGroup + 0.2) + 0.3 * i + 0.1; break;
                    case Kind::Pairs: clock = n * 0.4 + 0.1; break;
                    case Kind::Singles: clock = i * (0.1 + c.pause) + 0.1; break;
                }
                EXPECT_NEAR(m.time, clock, 1.5 * bench.b.frameTime());
                const Spot s = c.spot(n, i);
                EXPECT_GE(m.posi.x, s.xLo);
                EXPECT_LE(m.posi.x, s.xHi);
                EXPECT_GE(m.posi.y, s.yLo);
                EXPECT_LE(m.posi.y, s.yHi);
                EXPECT_EQ(m.look, look);
                const bool flipped = c.flipped && (c.kind != Kind::Pairs || i == 0);
                if (speed) {
                    EXPECT_EQ(m.speedX, flipped ? -*speed : *speed);
                } else {
                    EXPECT_FALSE(flipped) << "a formation that flips movers needs a template with one";
                }
            }
        }
    }
}

TEST(StageFormations, OnlyTheThirdStageBuildsItsWallFromItsFourthTemplate) {
    for (int stage : {1, 2, 3}) {
        ScriptBench bench(stage);
        // Stage indices start at 0, so index 2 is the third stage and template 3 the fourth. Only
        // the sprite is compared, so the check can tell the templates apart only while their
        // sprites differ.
        const auto [look, speed] = bench.templateOf(stage == 2 ? 3 : 0);
        const auto placed = bench.run(bench.script().MakeEnemyWall(1), 1.2);
        ASSERT_EQ(placed.size(), 9u) << "stage " << stage;
        for (const Placed& m : placed) EXPECT_EQ(m.look, look) << "stage " << stage;
    }
}

}  // namespace
}  // namespace qb::testing
