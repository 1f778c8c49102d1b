#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/Game.h"
#include "drops/DropMaker.h"
#include "enemies/MonsterAction.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroSwap.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

// Every test here starts from the held battle.
class EnemyBattle : public BattleTest {
protected:
    void SetUp() override { begin(); }
};

using Alive = std::vector<bool>;

// A bullet falling onto hero `target` while hero `front` stands in front: only the standing front
// hero falls, and only the bullet that fells it is spent; any other bullet flies on through.
struct BulletCase {
    const char* name;
    int front, target;
    bool fells;
};
void PrintTo(const BulletCase& c, std::ostream* os) { *os << c.name; }

class BulletOnHero : public EnemyBattle, public ::testing::WithParamInterface<BulletCase> {};

TEST_P(BulletOnHero, FellsOnlyTheFrontHero) {
    const BulletCase& c = GetParam();
    if (c.front == 1) {
        World::current().instance<HeroSwap>()->ChangeButton();
        run(0.5);   // the heroes have changed rows
        ASSERT_EQ(qb::testing::game().heroes.front, 1);
    }
    const float heroY = hero(c.target).position.y;
    Object& b = bulletOnto(hero(c.target));
    ObjRef ref(b);
    run(0.1);
    Alive expected{true, true};
    expected[size_t(c.target)] = !c.fells;
    EXPECT_EQ(qb::testing::game().heroes.alive, expected);
    EXPECT_EQ(qb::testing::game().heroes.fallShowing, c.fells);
    EXPECT_EQ(ref.alive(), !c.fells);
    if (!c.fells) {
        EXPECT_TRUE(runUntil([&] { return ref.alive() && b.position.y < heroY - 150; }, 0.5));   // through and on
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BulletOnHero,
                         ::testing::Values(BulletCase{"FrontHero0", 0, 0, true},
                                           BulletCase{"BackHero1", 0, 1, false},
                                           BulletCase{"FrontHero1", 1, 1, true},
                                           BulletCase{"BackHero0", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyBattle, SecondBulletOfTheSameStepFliesOn) {
    const float heroY = hero(0).position.y;
    Object& a = bulletOnto(hero(0));
    Object& b = bulletOnto(hero(0));
    ObjRef ra(a), rb(b);
    run(0.1);
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));
    EXPECT_NE(ra.alive(), rb.alive());   // exactly one was spent
    const ObjRef survivor = ra.alive() ? ra : rb;
    EXPECT_TRUE(runUntil([&] { return survivor.alive() && survivor->position.y < heroY - 150; }, 1));
}

// While the fallen front hero is still in front, bullets pass it and cannot reach the survivor;
// once the survivor has taken the front, its fall ends the run.
TEST_F(EnemyBattle, FallenFrontHeroLetsBulletsThroughUntilTheSurvivorTakesTheFront) {
    bulletOnto(hero(0));
    run(0.1);
    ASSERT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));
    ObjRef atFallen(bulletOnto(hero(0)));
    ObjRef atSurvivor(bulletOnto(hero(1)));
    run(0.1);
    EXPECT_TRUE(atFallen.alive());
    EXPECT_TRUE(atSurvivor.alive());
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));

    ASSERT_TRUE(runUntil([] { return qb::testing::game().heroes.front == 1; }, 5));
    run(0.5);   // its slide to the front row is over
    ObjRef last(bulletOnto(hero(1)));
    run(0.1);
    EXPECT_FALSE(last.alive());
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, false}));
    EXPECT_TRUE(runUntil([] { return qb::testing::game().run.state == GameState::Clear; }, 5));
}

// The glider dies in its attack: it comes down the middle of the field, meets the front hero first,
// fells it and is gone, with a line in the log and no score, drop or count.
TEST_F(EnemyBattle, ContactAttackerDiesInTheFrontHero) {
    Object& glider = place("Enemy/Stage0/Monster1", {0, 0, 0});
    glider.get<MonsterAction>()->Bullet = nullptr;   // its shot would strike first
    ObjRef ref(glider);
    std::ostringstream log;
    World::current().platform().debugLog = &log;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(runUntil([&] { return !ref.alive(); }, 5));
    World::current().platform().debugLog = nullptr;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the debug line stays out of the console";
    EXPECT_EQ(log.str(), "死\n");
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));
    EXPECT_FALSE(listed(glider));
    EXPECT_EQ(qb::testing::game().run.kills, 0);
    EXPECT_EQ(qb::testing::game().run.score, 0);
    EXPECT_TRUE(qb::testing::game().battle.coinDrops.empty());
    EXPECT_TRUE(qb::testing::game().battle.expDrops.empty());
}

TEST_F(EnemyBattle, ContactAttackerPassesTheBackHeroUnharmed) {
    Object& glider = place("Enemy/Stage0/Monster1", hero(1).position);
    glider.get<MonsterAction>()->ActionNumber = 4;   // stays on the back hero
    std::ostringstream log;
    World::current().platform().debugLog = &log;
    run(0.5);
    World::current().platform().debugLog = nullptr;
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{true, true}));
    EXPECT_TRUE(ObjRef(glider).alive());
    EXPECT_TRUE(listed(glider));
}

// Bodies that only touch: the touched hero decides. The toucher is never affected, ignores the
// back hero and a hero in the middle of the swap, and fells the next front hero as well.
class Toucher : public EnemyBattle, public ::testing::WithParamInterface<const char*> {};

TEST_P(Toucher, FellsEachFrontHeroInTurnAndGoesOn) {
    Object& o = place(GetParam(), hero(1).position);
    if (auto* action = o.get<MonsterAction>()) action->ActionNumber = 4;   // held where it is put
    ObjRef ref(o);
    auto touch = [&](int h) {
        o.position = {600, 0, 0};   // off both heroes, so the next touch is a new contact
        run(0.04);
        o.position = hero(h).position;
        run(0.1);
    };
    run(0.1);
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{true, true}));
    touch(0);
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));
    touch(1);   // still the back hero while the fallen one is in front
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, true}));

    ASSERT_TRUE(runUntil([] { return qb::testing::game().heroes.front == 1; }, 5));
    run(0.5);
    touch(1);
    EXPECT_EQ(qb::testing::game().heroes.alive, (Alive{false, false}));
    EXPECT_TRUE(ref.alive());
}

INSTANTIATE_TEST_SUITE_P(Bodies, Toucher, ::testing::Values("Enemy/Stage0/Monster0", "Enemy/Object/Thorn"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(n.rfind('/') + 1);
                         });

}  // namespace
}  // namespace qb::testing
