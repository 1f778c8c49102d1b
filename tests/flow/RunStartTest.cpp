/*
 * Checks what happens between the loading of the battle scene and the first moment of play. One
 * test samples frame by frame to time the two announcements and the change to play. The others
 * write saved progress, settings or leftovers of an earlier run into the shared state before any
 * frame has run, let 0.65 s pass and then look at what the start has made of them. By that time
 * the set-up is done but the run is still waiting, so no battle event has disturbed the values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "flow/PauseWindow.h"
#include "heroes/ExpGauge.h"
#include "heroes/HeroLevels.h"
#include "platform/Widgets.h"

namespace qb::testing {
namespace {

// A missing object or label yields a text that names it, so a wrong name shows up as a readable
// mismatch instead of a crash.
std::string textOf(World& w, const char* name) {
    Object* o = w.find(name);
    Label* l = o ? o->get<Label>() : nullptr;
    return l ? l->text() : "<no label " + std::string(name) + ">";
}

// The direction label under the UI canvas, or nullptr.
Label* directionLabel() {
    for (Object* o : game().battle.uiCanvas->children())
        if (o->alive() && o->name() == "DirectionObj") return o->get<Label>();
    return nullptr;
}

TEST(RunStart, ReadyThenStartThenPlayAboutFourSecondsAfterTheSceneLoads) {
    BattleWorld b;
    struct Moment {
        double at = -1;
        float scale = -1;
    } ready, start, play;
    // Looks once a frame and gives up after 6 s, so a run that does not start fails on its times
    // and does not hang.
    while (qb::testing::game().run.state != GameState::Play && b.now() < 6) {
        b.t.frame();
        Label* l = directionLabel();
        // The negative start value marks a moment not yet seen. Only the first sighting is kept,
        // which is when the label is still small.
        if (l && l->text() == "Ready..." && ready.at < 0) ready = {b.now(), l->object().scale.x};
        if (l && l->text() == "START" && start.at < 0) start = {b.now(), l->object().scale.x};
    }
    play.at = b.now();
    // The sequences count from the scene's first frame; a step shows in the frame its wait ends.
    const double frame = b.frameTime();
    // The gaps are 1 s from Ready to START and 0.5 s from there to play. The tiny margin below
    // absorbs rounding; the upper one allows two frames for a step to be noticed.
    for (auto [moment, expected] : {std::pair{ready.at, 2.55}, {start.at, 3.55}, {play.at, 4.05}}) {
        EXPECT_GE(moment, expected - 1e-9);
        EXPECT_LE(moment, expected + 2 * frame);
    }
    // Both grow from nothing.
    EXPECT_LT(ready.scale, 0.2f);
    EXPECT_LT(start.scale, 0.3f);
    EXPECT_EQ(directionLabel(), nullptr) << "the label goes when the run starts";
    const auto sounds = b.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "bgm:0"), sounds.end()) << "stage music";
}

TEST(RunStart, ResetsTheRunStateLeftByTheLastRun) {
    BattleWorld b;
    qb::testing::game().run.coins = 40;
    qb::testing::game().run.score = 900;
    qb::testing::game().run.gems = 3;
    qb::testing::game().run.kills = 77;
    qb::testing::game().run.phase = 6;
    qb::testing::game().heroes.level = {5, 8};
    qb::testing::game().heroes.exp = {7, 14};
    qb::testing::game().heroes.alive = {false, false};
    Object& leftover = b.w.create("BossBullet", game().battle.canvas.get());
    Object& gone = b.w.create("BossBullet", game().battle.canvas.get());
    // The list holds one living bullet and, after the next line, one that is already destroyed.
    // The reset must remove the first, cope with the second and empty the list.
    qb::testing::game().battle.bossBullets = {ObjRef(leftover), ObjRef(gone)};
    gone.destroy();

    b.t.run(0.65);
    EXPECT_FALSE(leftover.alive());
    EXPECT_TRUE(qb::testing::game().battle.bossBullets.empty());
    // Phases count from 1, unlike the counters, which go back to 0.
    EXPECT_EQ(qb::testing::game().run.phase, 1);
    EXPECT_EQ(qb::testing::game().run.coins + qb::testing::game().run.score + qb::testing::game().run.gems + qb::testing::game().run.kills, 0);
    for (const char* label : {"GameManager.CoinText", "GameManager.ScoreText", "GameManager.MasekiText"})
        EXPECT_EQ(textOf(b.w, label), "0") << label;
    EXPECT_EQ(qb::testing::game().heroes.level, (std::vector<int>{1, 1}));
    EXPECT_EQ(qb::testing::game().heroes.exp, (std::vector<int>{0, 0}));
    EXPECT_EQ(qb::testing::game().heroes.alive, (std::vector<bool>{true, true}));
    for (int h = 0; h < 2; ++h) {
        ExpGauge* g = game().battle.expGauges[size_t(h)]->get<ExpGauge>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->slider->value, 0);
        // The full gauge is the experience needed for the next level, so each hero's bar has its
        // own length.
        EXPECT_EQ(g->slider->maxValue, float(qb::testing::game().heroes.expToLevel[size_t(h)]));
        EXPECT_EQ(g->LvText->text(), "Lv.1");
    }
    EXPECT_EQ(qb::testing::game().run.state, GameState::Wait);
}

TEST(RunStart, StageLabelNamesTheStageCountingFromOne) {
    for (auto [stage, text] : {std::pair{0, "Stage1"}, {2, "Stage3"}}) {
        BattleWorld b(stage);
        b.t.run(0.65);
        EXPECT_EQ(textOf(b.w, "GameManager.StageText"), text);
    }
}

TEST(RunStart, CostumeBonusesAndPortraitsFollowTheWornCostumes) {
    struct Case {
        std::vector<int> costume;
        std::vector<int> costumeLv;
        std::vector<int> front, back;
    };
    // Levels lie in one list with four places for each hero, so the place is hero * 4 + costume.
    // In the first row hero 1 wears costume 2, place 6, level 3. The front bonus is the level of
    // the worn costume; the back bonus is the same except for the default costume 0, which gives
    // none. Hence front {4, 3} but back {0, 3}.
    const Case cases[] = {
        // hero 0 in its default costume at level 4, hero 1 in costume 2 at level 3
        {{0, 2}, {4, 0, 0, 0, 1, 0, 3, 0}, {4, 3}, {0, 3}},
        // a fresh save
        {{0, 0}, {1, 0, 0, 0, 1, 0, 0, 0}, {1, 1}, {0, 0}},
        {{3, 1}, {1, 0, 0, 9, 1, 2, 0, 0}, {9, 2}, {9, 2}},
    };
    for (const Case& c : cases) {
        BattleWorld b;
        qb::testing::game().progress.costume = c.costume;
        qb::testing::game().progress.costumeLevels = c.costumeLv;
        b.t.run(0.65);
        EXPECT_EQ(qb::testing::game().heroes.costumeFrontAttack, c.front);
        EXPECT_EQ(qb::testing::game().heroes.costumeBackAttack, c.back);
        for (int h = 0; h < 2; ++h) {
            Picture& p = *b.gm().StandImage[size_t(h)];
            // The portraits use the same layout as the levels: hero 1 in costume 2 takes picture
            // 6.
            const Sprite& s = b.gm().StandImages[size_t(h * 4 + c.costume[size_t(h)])];
            // Without this an unset picture could equal an unset sprite and the comparison would
            // pass.
            ASSERT_TRUE(s.valid());
            EXPECT_EQ(p.sprite, s) << "hero " << h;
            // Portraits are drawn at twice the size of their sprite, so the size must be set again
            // along with the picture.
            EXPECT_EQ(p.size, Vec2(s.width * 2, s.height * 2)) << "hero " << h;
        }
    }
}

TEST(RunStart, SwapButtonStandsOnTheChosenSide) {
    struct Case {
        int side;
        Vec3 posi;
    };
    // A place that belongs to neither side, so a button left alone for the unknown side 2 can be
    // told from one that was moved.
    const Vec3 asBuilt{123, 45, 0};
    for (const Case& c : {Case{0, {500, -400, 0}}, Case{1, {-500, -400, 0}}, Case{2, asBuilt}}) {
        BattleWorld b;
        Object& button = *b.gm().TotchButtonObj;
        button.position = asBuilt;
        qb::testing::game().settings.swapButtonSide = c.side;
        b.t.run(0.65);
        EXPECT_EQ(button.position, c.posi) << "side " << c.side;
    }
}

}  // namespace
}  // namespace qb::testing
