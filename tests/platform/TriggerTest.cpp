/*
 * Checks which trigger boxes meet, when a contact counts as new, and what follows when a handler
 * moves, hides, destroys or creates objects during a physics step. Field sets up a small table of
 * layers that may meet and makes the boxes. Hooks on each box write contacts to a shared log, and
 * the tests count its lines after running a number of steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Hooks.h"

namespace qb::testing {
namespace {

enum Layer { kBullet = 1, kMonster = 2, kHero = 3, kDrop = 4 };

// One physics step per frame at 50 fps.
struct Field {
    World w;
    std::vector<std::string> log;

    Field() {
        // Only bullets with monsters and drops with drops may meet; the hero's layer is allowed
        // nothing.
        w.physics().allow(kBullet, kMonster);
        w.physics().allow(kDrop, kDrop);
    }
    // The position is the centre of the box, so with the default size two boxes side by side
    // overlap while their centres are less than 40 apart.
    Object& box(const char* name, int layer, Vec2 at, Vec2 size = {40, 40}) {
        Object& o = w.create(name);
        o.position = {at.x, at.y};
        Trigger& t = o.add<Trigger>();
        t.layer = layer;
        t.size = size;
        // The hooks keep a pointer to the log, so a Field must not be copied or moved once it has
        // boxes.
        o.add<Hooks>().log = &log;
        return o;
    }
    void steps(int n) { runFrames(w, n, 50); }
    long count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
};

TEST(Triggers, AContactBeginsOnceOnBothSidesAndAgainAfterSeparating) {
    Field f;
    Object& bullet = f.box("Bullet", kBullet, {-300, 0});
    f.box("Monster", kMonster, {0, 0});
    f.steps(3);
    bullet.position.x = -10;   // overlapping for several steps
    f.steps(5);
    EXPECT_EQ(f.count("hit Monster"), 1);
    EXPECT_EQ(f.count("hit Bullet"), 1);
    bullet.position.x = 300;
    // The boxes must be seen apart in a step before a new overlap counts as a new contact.
    f.steps(2);
    bullet.position.x = 20;
    f.steps(4);
    EXPECT_EQ(f.count("hit Monster"), 2);
    EXPECT_EQ(f.count("hit Bullet"), 2);
}

TEST(Triggers, BodiesMoveBeforeContactsAreFound) {
    Field f;
    Object& bullet = f.box("Bullet", kBullet, {0, -500});
    bullet.add<Body>().velocity = {0, 1500};   // 30 units per step
    f.box("Monster", kMonster, {0, 0});
    f.steps(15);
    EXPECT_EQ(f.count("hit Monster"), 0);   // 450 units: its top edge is 10 short of the monster
    // This step moves the bullet from y = -50 to -20, so its top edge goes from -30 to 0, past the
    // monster's lower edge at -20. If contacts were looked for before the move, the hit would come
    // one step later.
    f.steps(1);
    EXPECT_EQ(f.count("hit Monster"), 1);
    EXPECT_EQ(f.count("hit Bullet"), 1);
    EXPECT_NEAR(bullet.position.y, -20, 1e-3);
}

struct LayerCase {
    int a, b;
    bool meet;
};

class LayerTable : public ::testing::TestWithParam<LayerCase> {};

// The two boxes overlap in every case, so only the layer table decides the outcome.
TEST_P(LayerTable, OnlyPairsTheTableAllowsMeet) {
    const LayerCase c = GetParam();
    Field f;
    f.box("First", c.a, {0, 0});
    f.box("Second", c.b, {10, 10});
    f.steps(3);
    EXPECT_EQ(f.count("hit Second"), c.meet ? 1 : 0);
    EXPECT_EQ(f.count("hit First"), c.meet ? 1 : 0);
}

// Bullet and monster are tried both ways round though the table was told of them in one order.
// Sharing a layer is not enough to meet: drops do because they were allowed to, bullets and
// monsters do not.
INSTANTIATE_TEST_SUITE_P(Cases, LayerTable,
                         ::testing::Values(LayerCase{kBullet, kMonster, true}, LayerCase{kMonster, kBullet, true},
                                           LayerCase{kBullet, kHero, false}, LayerCase{kBullet, kBullet, false},
                                           LayerCase{kMonster, kMonster, false}, LayerCase{kDrop, kDrop, true},
                                           LayerCase{kDrop, kMonster, false}));

// One arrangement of a bullet and a monster, and whether they should meet.
struct ShapeCase {
    const char* what;
    Vec2 at;            // monster's centre; the bullet is a 16 x 40 box at the origin
    float rotation;     // the bullet's
    float scale;        // the monster's
    bool meet;
    Vec2 offset{};      // the monster's box off its object's origin
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, BoxesFollowTheirObjectsTransform) {
    const ShapeCase c = GetParam();
    Field f;
    Object& bullet = f.box("Bullet", kBullet, {0, 0}, {16, 40});
    bullet.rotation = c.rotation;
    Object& monster = f.box("Monster", kMonster, c.at);
    monster.scale = {c.scale, c.scale, 1};
    monster.get<Trigger>()->offset = c.offset;
    f.steps(1);
    EXPECT_EQ(f.count("hit Monster"), c.meet ? 1 : 0) << c.what;
}

// Unturned, the half widths 8 and 20 add up to 28, so 27 meets and 29 does not. Turned by 90
// degrees the bullet reaches 20, and 38 is within 40. At 45 degrees its long axis points up and
// left: the half-size monster at (-20, 20) is 28.3 away, within 20 + 14.1, but at (25, 25) it is
// 35.4 away along the short axis, beyond 8 + 14.1. The last case needs the offset scaled: 100 - 70
// = 30 is within 48, while 100 - 35 = 65 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(ShapeCase{"edges overlap", {27, 0}, 0, 1, true}, ShapeCase{"a gap of one unit", {29, 0}, 0, 1, false},
                      ShapeCase{"turned sideways reaches", {38, 0}, 90, 1, true},
                      ShapeCase{"corner of the bounding box only", {25, 25}, 45, 0.5f, false},
                      ShapeCase{"turned 45 degrees touches", {-20, 20}, 45, 0.5f, true},
                      ShapeCase{"scaled to nothing is hidden", {0, 0}, 0, 0, false},
                      ShapeCase{"box offset towards it", {60, 0}, 0, 1, true, {-35, 0}},
                      ShapeCase{"offset scales with the object", {100, 0}, 0, 2, true, {-35, 0}}));

TEST(Triggers, ABoxUnderATurnedScaledParentIsWhereItIsDrawn) {
    Field f;
    Object& canvas = f.w.create("Canvas");
    canvas.position = {100, 0};
    canvas.rotation = 90;
    canvas.scale = {0.5f, 0.5f, 1};
    Object& monster = f.box("Monster", kMonster, {0, 100});
    // The local position is kept and now counts within the canvas: (0, 100) is halved to (0, 50),
    // turned to (-50, 0) and moved by (100, 0).
    monster.setParent(&canvas);   // drawn at (50, 0), 20 x 20
    ASSERT_NEAR(monster.worldPosition().x, 50, 1e-3);
    f.box("OnIt", kBullet, {50, 0}, {4, 4});
    // Where the monster would be if the canvas's rotation were ignored.
    f.box("Unturned", kBullet, {100, 50}, {4, 4});
    // The half heights 10 and 2 add up to 12, so this one misses by a single unit.
    f.box("JustOutside", kBullet, {50, 13}, {4, 4});
    f.steps(1);
    EXPECT_EQ(f.count("hit OnIt"), 1);
    EXPECT_EQ(f.count("hit Unturned"), 0);
    EXPECT_EQ(f.count("hit JustOutside"), 0);
}

TEST(Triggers, TheOtherSideHearsEvenWhenTheFirstDestroysItself) {
    Field f;
    Object& bullet = f.box("EnemyBullet", kBullet, {0, 0});
    f.box("Hero", kMonster, {0, 0});
    // The bullet goes while the contact is being reported, yet both sides must still be told of
    // it.
    bullet.get<Hooks>()->onHit = [](Hooks& self, Object&) { self.object().destroy(); };
    f.steps(1);
    EXPECT_FALSE(bullet.alive());
    EXPECT_EQ(f.count("hit Hero"), 1);
    EXPECT_EQ(f.count("hit EnemyBullet"), 1);
}

TEST(Triggers, AContactThatNoLongerTouchesIsNotRememberedAsTouching) {
    Field f;
    Object& bullet = f.box("Bullet", kBullet, {0, 0});
    f.box("Slime", kMonster, {0, 0});
    f.box("Bat", kMonster, {10, 0});
    // Lets the gun fire again only once, however many steps follow.
    bool reused = false;
    // The first hit parks the bullet; the gun fires it again from the same place next step.
    bullet.get<Hooks>()->onHit = [&](Hooks& self, Object&) { self.object().position = {0, 1242}; };
    bullet.get<Hooks>()->onFixed = [&](Hooks& self) {
        if (self.object().position.y == 1242 && !reused) {
            reused = true;
            self.object().position = {10, 0};
        }
    };
    f.steps(1);
    // Either monster may be met first, so the sum is checked and not a name.
    EXPECT_EQ(f.count("hit Slime") + f.count("hit Bat"), 1);
    // The bullet is back over both monsters. If the first step had remembered both overlaps as
    // touching, although the bullet was moved away, neither would count as new now and the total
    // would stay at 1.
    f.steps(1);
    EXPECT_EQ(f.count("hit Slime") + f.count("hit Bat"), 2) << "the second monster was hit by a reused bullet";
}

TEST(Triggers, ALayerOffTheTableMeetsNothing) {
    Field f;
    // These layers lie outside the table, so allowing them must have no effect and must do no
    // harm.
    f.w.physics().allow(40, kMonster);
    f.w.physics().allow(-1, kMonster);
    f.box("Stray", 40, {0, 0});
    f.box("Negative", -1, {0, 0});
    f.box("Monster", kMonster, {0, 0});
    f.steps(2);
    EXPECT_EQ(f.count("hit Monster"), 0);
    EXPECT_FALSE(f.w.physics().meets(40, kMonster));
}

TEST(Triggers, ABoxHiddenByAnEarlierContactMeetsNoOneElseThatStep) {
    Field f;
    Object& bullet = f.box("Bullet", kBullet, {0, 0});
    f.box("Slime", kMonster, {0, 0});
    f.box("Bat", kMonster, {10, 0});
    // The first hit shrinks the bullet to nothing. The other monster overlapped it when the step
    // began, but must not be hit any more, nor in the two steps after.
    bullet.get<Hooks>()->onHit = [](Hooks& self, Object&) { self.object().scale = {0, 0, 0}; };
    f.steps(3);
    EXPECT_EQ(f.count("hit Slime") + f.count("hit Bat"), 1);
}

TEST(Triggers, ABoxMadeDuringAStepBeginsItsContactOnce) {
    Field f;
    f.box("Monster", kMonster, {0, 0});
    auto& gun = f.w.create("Gun").add<Hooks>();
    gun.onFixed = [&](Hooks&) {
        // True during a single step, so the gun makes its two bullets once, while that step is
        // still under way.
        if (f.w.physicsSteps() == 2) {
            f.box("BulletA", kBullet, {5, 0});
            f.box("BulletB", kBullet, {-5, 0});
        }
    };
    f.steps(6);
    EXPECT_EQ(f.count("hit BulletA"), 1);
    EXPECT_EQ(f.count("hit BulletB"), 1);
    // One contact for each bullet. The bullets overlap each other too, but their layer may not
    // meet itself.
    EXPECT_EQ(f.count("hit Monster"), 2);
}

}  // namespace
}  // namespace qb::testing
