/*
 * Checks the life of objects in a World: creation, hook order, destruction and scene changes.
 * Hooks components write their calls to a log, which the tests compare with handles and live
 * object counts. Destruction has two moments: destroy() makes handles fail at once, while
 * onDestroy and the release of storage wait for the end of the frame. Scene loads come in two
 * forms, loadSceneNow acting within the call and loadScene waiting for the frame to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Hooks.h"

namespace qb::testing {
namespace {

using Log = std::vector<std::string>;

TEST(Objects, ADestroyedObjectIsDeadAtOnceAndGoneAtTheEndOfTheFrame) {
    World w;
    Log log;
    Object& monster = w.create("Monster");
    Object& shadow = w.create("Shadow", &monster);
    auto& hooks = shadow.add<Hooks>();
    hooks.log = &log;
    Ref<Hooks> ref(hooks);
    ObjRef handle(monster), shadowHandle(shadow);
    bool seenDeadInFrame = false;
    auto& killer = w.create("Killer").add<Hooks>();
    killer.onUpdate = [&](Hooks&) {
        // Kills in the second frame, after the shadow, which was made earlier, has had its second
        // update; hence the count of 2 at the end of the test.
        if (w.frameCount() != 2) return;
        monster.destroy();
        seenDeadInFrame = !handle.alive() && !ref.alive() && !shadow.alive() && ref.get() == nullptr;
        EXPECT_EQ(monster.name(), "Monster");   // storage lives until the frame ends
        EXPECT_TRUE(std::find(log.begin(), log.end(), "destroy") == log.end());
    };
    runFrames(w, 2);
    EXPECT_TRUE(seenDeadInFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy"), 1);
    // Killer alone is left, since the shadow went with its parent.
    EXPECT_EQ(w.liveObjectCount(), 1u);
    EXPECT_EQ(w.find("Monster"), nullptr);
    EXPECT_EQ(w.roots().size(), 1u);

    // The slot is used again, under a new generation: old handles stay dead.
    Object& next = w.create("Next");
    // Two slots were freed, so the new object may take either.
    ASSERT_TRUE(next.id().index == handle.id().index || next.id().index == shadowHandle.id().index);
    EXPECT_FALSE(handle.alive());
    EXPECT_FALSE(shadowHandle.alive());
    EXPECT_FALSE(ref.alive());
    runFrames(w, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 2) << "no update after the frame it died in";
}

// What goes with a dead parent is settled when the frame ends, not when destroy() is called. An
// object created under it, or moved there, after the call must therefore go too, or it would keep
// a parent whose storage is gone.
TEST(Objects, AChildAddedUnderAnObjectThatDiedThisFrameGoesWithIt) {
    World w;
    Object& monster = w.create("Monster");
    monster.destroy();
    ObjRef late(w.create("HitEffect", &monster));
    Object& moved = w.create("Shadow");
    ObjRef movedRef(moved);
    moved.setParent(&monster);
    runFrames(w, 1);
    EXPECT_FALSE(late.alive());
    EXPECT_FALSE(movedRef.alive());
    EXPECT_EQ(w.liveObjectCount(), 0u);
}

// Destroying a world that is not current must leave the current pointer alone, and destroying the
// current one must not bring back a pointer to the older world, which is already gone.
TEST(Objects, HandlesNeverResolveThroughADestroyedWorld) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    first.reset();   // out of order: the older one goes first
    EXPECT_EQ(World::currentOrNull(), second.get());
    second.reset();
    EXPECT_EQ(World::currentOrNull(), nullptr);
}

TEST(Objects, AwakeAtCreationStartBeforeTheFirstUpdate) {
    World w;
    Log log;
    // The log is attached after add() returns, yet both awakes are recorded. So awake waits until
    // the builder has finished the whole tree, and runs before instantiate returns.
    w.registerTemplate("Effect/Prefab/HitEffect", [&](World& world, Object* parent) -> Object& {
        Object& o = world.create("HitEffect", parent);
        o.add<Hooks>().log = &log;
        world.create("Spark", &o).add<Hooks>().log = &log;
        return o;
    });
    Object& canvas = w.create("BattleCanvas");
    auto& spawner = w.create("Spawner").add<Hooks>();
    Object* made = nullptr;
    spawner.onUpdate = [&](Hooks&) {
        // Keeps it to one instance; another would add its own entries to the log in the second
        // frame.
        if (made) return;
        made = &w.instantiate(w.templ("Effect/Prefab/HitEffect"), &canvas, {30, 40, 0}, 15);
        EXPECT_EQ(log, (Log{"awake", "awake"}));   // at once, root and child
    };
    runFrames(w, 1, 50);   // one physics step a frame
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), &canvas);
    EXPECT_EQ(made->position, (Vec3{30, 40, 0}));
    EXPECT_EQ(made->rotation, 15);
    EXPECT_EQ(log.size(), 2u) << "made during update: no update in the frame it was made";
    runFrames(w, 1, 50);
    // Each phase finishes for root and child before the next one begins.
    EXPECT_EQ(log, (Log{"awake", "awake", "start", "start", "fixed", "fixed", "update", "update"}));
    EXPECT_EQ(w.findTemplate("Images/UI/NoSuchPrefab"), nullptr);
}

TEST(Objects, PhysicsStepsCallFixedUpdateOnlyAfterStart) {
    World w;
    Log log;
    auto& h = w.create("Hero").add<Hooks>();
    h.log = &log;
    // A frame of 1/25 s is 40 ms, which holds two steps of 20 ms.
    runFrames(w, 1, 25);   // two physics steps in the first frame
    EXPECT_EQ(log, (Log{"awake", "start", "fixed", "fixed", "update"}));
}

struct Scenes : ::testing::Test {
    World w;
    Log log;
    // Set by the scene builders, so after a load they refer to the objects of the latest build.
    ObjRef titleLogo, homeButton;

    Scenes() {
        w.registerScene("Title", [this](World& world) {
            Object& fade = world.create("Fade");
            fade.persistent = true;
            fade.add<Hooks>().log = &log;
            titleLogo = world.create("Logo");
        });
        w.registerScene("Home", [this](World& world) {
            Object& b = world.create("StageButton");
            b.add<Hooks>().log = &log;
            homeButton = b;
            // Home can be loaded without Title before it; then there is no Fade and no cover is
            // made.
            if (Object* fade = world.find("Fade")) world.create("HomeCover", fade).add<Hooks>().log = &log;
        });
    }
};

TEST_F(Scenes, LoadSceneTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    w.loadSceneNow("Title");
    ObjRef fade(w.find("Fade"));
    runFrames(w, 2);
    bool titleStillThere = false;
    auto& loader = w.create("Loader").add<Hooks>();
    loader.onUpdate = [&](Hooks&) {
        if (w.sceneName() != "Title") return;
        w.loadScene("Home");
        // The load is only requested so far: the scene's name and objects must hold for the rest
        // of this update.
        titleStillThere = titleLogo.alive() && w.sceneName() == "Title";
    };
    runFrames(w, 1);
    EXPECT_TRUE(titleStillThere);
    EXPECT_EQ(w.sceneName(), "Home");
    EXPECT_FALSE(titleLogo.alive());
    // Made by the test rather than by the scene's builder, yet removed with the scene because it
    // is not persistent.
    EXPECT_FALSE(w.find("Loader"));
    EXPECT_TRUE(fade.alive());
    ASSERT_TRUE(homeButton.alive());
    // The three are Fade, StageButton and HomeCover; Fade is not awakened a second time by the
    // load.
    EXPECT_EQ(std::count(log.begin(), log.end(), "awake"), 3)
        << "the new scene is awake before the next frame, also under a persistent object";
    // The removed Logo and Loader write to no log, so an entry here would mean that Fade or
    // something in the new scene was destroyed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy"), 0);
    EXPECT_TRUE(w.hasScene("Home"));
    EXPECT_FALSE(w.hasScene("Battle"));
}

TEST_F(Scenes, AReloadRebuildsTheSceneFresh) {
    w.loadSceneNow("Home");
    // A copy, because the reload points homeButton at the new button.
    ObjRef first = homeButton;
    w.loadSceneNow("Home");
    EXPECT_FALSE(first.alive());
    EXPECT_TRUE(homeButton.alive());
    EXPECT_EQ(w.liveObjectCount(), 1u);
}

}  // namespace
}  // namespace qb::testing
