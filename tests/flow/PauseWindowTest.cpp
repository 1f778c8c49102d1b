/*
 * Exercises the pause window through its own controls: buttons are clicked and sliders dragged by
 * name, as a player would do it. The checks then follow each choice to the places it must reach,
 * which are the live settings, the key-value store, the sound system and the objects in the scene.
 * Two moments matter throughout: side and volume choices are stored at once, while the swap button
 * takes its new place only when the window closes. Leaving through retry or home must bank
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "flow/PauseWindow.h"
#include "heroes/HeroLevels.h"
#include "services/MusicPlayer.h"

namespace qb::testing {
namespace {

using G = RunManager;

bool shown(const ObjRef& o) { return o && o->scale == Vec3(1, 1, 1); }
// Hidden means scale zero exactly. An object in mid-growth, or an empty reference, is neither
// shown nor hidden, so the two helpers are not opposites.
bool hidden(const ObjRef& o) { return o && o->scale == Vec3(0, 0, 0); }

// Drags a named slider to `value` through the input path.
void slide(BattleWorld& b, const char* name, float value) {
    // A missing slider ends only this helper, as ASSERT returns from the function it stands in;
    // the caller goes on and its value checks fail next.
    Slider* s = b.w.findSlider(name);
    ASSERT_NE(s, nullptr) << "no slider " << name;
    // The slider itself works out which point stands for the value. A frame runs after the press
    // and another after the release, so that each is handled as a separate input.
    const Vec2 at = s->pointFor(value);
    b.w.input().pointerDown(at);
    b.t.frame();
    b.w.input().pointerUp(at);
    b.t.frame();
}

// Copies the positions, so a snapshot taken earlier stays fixed while the monsters move.
// References whose object is gone are skipped.
std::vector<Vec3> monsterPositions() {
    std::vector<Vec3> out;
    for (const ObjRef& m : qb::testing::game().battle.monsters)
        if (Object* o = m.get()) out.push_back(o->position);
    return out;
}

TEST(PauseWindow, FreezesTheRunUntilCloseOrResumeRestartsIt) {
    for (const char* button : {"PauseWindow.PushClose", "PauseWindow.PushResume"}) {
        BattleWorld b;
        ASSERT_TRUE(b.runToPlay());
        // With an empty field the standstill check would compare two empty lists and pass without
        // proving anything.
        ASSERT_TRUE(b.runUntil([] { return !monsterPositions().empty(); }, 5)) << "monsters on the field";
        b.click("GameManager.PushPause");
        ASSERT_EQ(b.w.timeScale(), 0) << button;
        EXPECT_TRUE(shown(b.gm().PauseWindowPrefab) && shown(b.gm().PauseCanvas)) << button;
        EXPECT_TRUE(hidden(b.gm().ResaultWindowPrefab)) << button;
        const std::vector<Vec3> field = monsterPositions();
        // Steps and world time are checked besides the positions, since monsters could also stand
        // still for reasons of their own.
        const uint64_t steps = b.w.physicsSteps();
        const double time = b.w.time();
        b.t.run(3);
        EXPECT_EQ(monsterPositions(), field) << "nothing moves while paused";
        EXPECT_EQ(b.w.physicsSteps(), steps);
        EXPECT_EQ(b.w.time(), time);

        b.sounds();
        b.click(button);
        EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:3"}) << button;
        EXPECT_EQ(qb::testing::game().run.state, GameState::Play) << button;
        EXPECT_EQ(b.w.timeScale(), 1) << button;
        EXPECT_TRUE(hidden(b.gm().PauseWindowPrefab)) << button;
        EXPECT_TRUE(hidden(b.gm().PauseCanvas)) << button;
        b.t.run(0.5);
        EXPECT_GT(b.w.physicsSteps(), steps) << button;
        EXPECT_NE(monsterPositions(), field) << button << ": the run goes on";
    }
}

TEST(PauseWindow, SideChoiceIsSavedAndTheSwapButtonTakesItOnCloseAndNextRun) {
    struct Case {
        int from, to;
        Vec3 cursor, button;
    };
    // Marker and button change sides together: side 1 puts the marker at x = -150 and the button
    // at x = -500, side 0 mirrors both. Each row starts from the other side, so the choice has
    // something to change.
    const Case cases[] = {
        {0, 1, {-150, 75, 0}, {-500, -400, 0}},
        {1, 0, {150, 75, 0}, {500, -400, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.to));
        BattleWorld b;
        qb::testing::game().settings.swapButtonSide = c.from;
        ASSERT_TRUE(b.runToPlay());
        const Vec3 before = b.gm().TotchButtonObj->position;
        b.click("GameManager.PushPause");
        b.sounds();
        // The argument is part of the name to click, for example "PauseWindow.ChangePosiButton(1)"
        // when going from side 0 to 1.
        b.click("PauseWindow.ChangePosiButton(" + std::to_string(c.to) + ")");
        EXPECT_EQ(qb::testing::game().settings.swapButtonSide, c.to);
        // The fallback of -1 is no valid side, so a key that was never written cannot pass for
        // side 0.
        EXPECT_EQ(b.t.store->loadInt("Buttonposi", -1), c.to) << "saved at once";
        EXPECT_EQ(b.w.find("PauseWindow.Cursor")->position, c.cursor);
        EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:0"});
        EXPECT_EQ(b.gm().TotchButtonObj->position, before) << "the button moves when the window closes";
        b.click("PauseWindow.PushResume");
        EXPECT_EQ(b.gm().TotchButtonObj->position, c.button);

        b.click("GameManager.PushPause");
        b.click("PauseWindow.PushRetry");
        // Long enough for the retry to cover the screen and load the scene again; only then can
        // the new run be driven to play.
        b.t.run(0.6);
        ASSERT_TRUE(b.runToPlay());
        EXPECT_EQ(b.gm().TotchButtonObj->position, c.button) << "the next run starts with it";
        EXPECT_EQ(b.w.find("PauseWindow.Cursor")->position, c.cursor);
    }
}

// A side outside 0-1 (an old or damaged save) moves nothing until the player chooses again.
TEST(PauseWindow, AnUnknownSideLeavesMarkerAndButtonWhereTheSceneHasThem) {
    BattleWorld b;
    qb::testing::game().settings.swapButtonSide = 2;
    // Loading the scene after the setting is written lets its objects start with side 2 already in
    // place.
    b.w.loadSceneNow("Battle");
    ASSERT_TRUE(b.runToPlay());
    EXPECT_EQ(b.w.find("PauseWindow.Cursor")->position, Vec3(150, 75, 0));
    EXPECT_EQ(b.gm().TotchButtonObj->position, Vec3(500, -400, 0));
    b.click("GameManager.PushPause");
    // The first valid choice ends the odd state: the marker moves at once, the button on close,
    // just as after a normal choice.
    b.click("PauseWindow.ChangePosiButton(1)");
    EXPECT_EQ(b.w.find("PauseWindow.Cursor")->position, Vec3(-150, 75, 0));
    b.click("PauseWindow.PushClose");
    EXPECT_EQ(b.gm().TotchButtonObj->position, Vec3(-500, -400, 0));
}

TEST(PauseWindow, SlidersShowTheVolumesAndSetThemAtOnce) {
    struct Case {
        const char* slider;
        // A reference into the live settings, so the check after the drag reads the new volume and
        // not a copy made when the table was built.
        const float& volume;
        const char* key;
        float (SoundSystem::*source)() const;
        float to;
    };
    BattleWorld b;
    const Case cases[] = {
        {"PauseWindow.BGMslider", qb::testing::game().settings.musicVolume, "AudioVolume", &SoundSystem::musicVolume, 0},
        {"PauseWindow.SEslider", qb::testing::game().settings.effectVolume, "SEVolume", &SoundSystem::effectVolume, 0.75f},
    };
    qb::testing::game().settings.musicVolume = 0.3f;
    qb::testing::game().settings.effectVolume = 0.8f;
    // The volumes must be set before this load, because the sliders are expected to come up
    // showing 0.3 and 0.8.
    b.w.loadSceneNow("Battle");
    ASSERT_TRUE(b.runToPlay());
    EXPECT_FLOAT_EQ(b.w.findSlider("PauseWindow.BGMslider")->value, 0.3f);
    EXPECT_FLOAT_EQ(b.w.findSlider("PauseWindow.SEslider")->value, 0.8f);
    b.click("GameManager.PushPause");
    for (const Case& c : cases) {
        // In the second pass this also proves that dragging the music slider did not save the
        // effect volume.
        EXPECT_EQ(b.t.store->loadFloat(c.key, -1), -1) << "showing a volume saves nothing";
        slide(b, c.slider, c.to);
        // Compared with a tolerance because the value has travelled through a screen point and
        // back.
        EXPECT_NEAR(c.volume, c.to, 1e-4) << c.slider;
        EXPECT_NEAR((b.w.sound().*c.source)(), c.to, 1e-4) << c.slider << ": heard at once";
        EXPECT_NEAR(b.t.store->loadFloat(c.key, -1), c.to, 1e-4) << c.slider;
    }
}

TEST(PauseWindow, LeavingFromItLosesTheRun) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"PauseWindow.PushRetry", "Battle"}, Case{"PauseWindow.PushBackHome", "Home"}}) {
        const char* button = c.button;
        BattleWorld b;
        // With 10 coins in the wallet and 50 earned in the run, a wallet of 60 at the end would
        // mean that the run had been banked.
        qb::testing::game().progress.coins = 10;
        ASSERT_TRUE(b.runToPlay());
        b.gm().GetCoinCount(50);
        b.gm().GetMasekiCount(2);
        b.click("GameManager.PushPause");
        b.sounds();
        // Watches the old manager. For retry the scene name is "Battle" before and after, so only
        // the death of this object shows that the run was left.
        const ObjRef run(b.gm().object());
        b.click(button);
        EXPECT_EQ(b.sounds(), std::vector<std::string>{"uise:3"}) << button;
        b.t.run(1);
        EXPECT_EQ(b.w.sceneName(), c.scene) << button;
        EXPECT_FALSE(run.alive()) << button;
        EXPECT_EQ(qb::testing::game().progress.coins, 10) << button;
        EXPECT_EQ(qb::testing::game().progress.gems, 0) << button;
        EXPECT_EQ(qb::testing::game().progress.runsPlayed, 1) << button << ": not counted as played";
        // Reading back the fallback shows that the keys were not written at all, which is stricter
        // than finding old values in them.
        for (const char* key : {"Havecoin", "HaveMaseki", "PlayCountTotal", "GetTotalCoin"})
            EXPECT_EQ(b.t.store->loadInt(key, -1), -1) << button << " saved " << key;
    }
}

}  // namespace
}  // namespace qb::testing
