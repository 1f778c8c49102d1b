#include <cmath>
#include <string>
#include <vector>

#include "support/Game.h"
#include "content/battle/EnemyLayers.h"
#include "effects/HitEffectManager.h"
#include "enemies/Health.h"
#include "platform/ObjectPool.h"
#include "support/BattleWorld.h"
#include "heroes/HeroBullet.h"
#include "heroes/HeroGun.h"
#include "heroes/HeroLevels.h"
#include "platform/Physics.h"

namespace qb::testing {
namespace {

class BulletHits : public BattleTest {
protected:
    void SetUp() override {
        begin();
        gun0().EndShot();
        gun1().EndShot();
        run(1.5);   // the volleys of "START" are off the field
    }

    // A bullet of `kind` from its template, a step below `target` and flying into it.
    Object& fireAt(int kind, const Object& target) {
        const char* paths[4] = {"Heroes/Bullet/Front0", "Heroes/Bullet/Back0", "Heroes/Bullet/Front1",
                                "Heroes/Bullet/Back1"};
        Object& b = w.instantiate(w.templ(paths[kind]), &canvas(), target.position - Vec3{0, 40, 0});
        b.get<Body>()->velocity = {0, 1500};
        return b;
    }
    Object& monster(Vec3 posi, int hp) {
        Object& m = w.instantiate(w.templ("Enemy/Stage0/Monster1"), &canvas(), posi);
        m.get<Health>()->HP = hp;
        return m;
    }
    // A plain box on the monsters' layer with `tag`.
    Object& blocker(const char* tag, Vec3 posi) {
        Object& o = w.create(tag, &canvas());
        o.setTag(tag);
        o.position = posi;
        auto& t = o.add<Trigger>();
        t.size = {100, 100};
        t.layer = content::kLayerMonster;
        return o;
    }
};

// Damage is the owning hero's level plus the shot's upgrade and costume levels, less one, read
// when the bullet lands.
TEST_F(BulletHits, EachKindDealsItsHerosCurrentDamage) {
    struct Case {
        int kind;
        int lv[2], front[2], back[2], cosFront[2], cosBack[2];
        int damage;
        const ObjectPool* sparks;   // the look of the hit spark
    };
    const auto* front = &qb::testing::game().battle.sparks[0];
    const Case cases[] = {
        {0, {3, 1}, {5, 1}, {4, 1}, {2, 0}, {0, 0}, 9, front},
        {1, {3, 1}, {5, 1}, {4, 1}, {2, 0}, {0, 0}, 6, &qb::testing::game().battle.sparks[2]},
        {2, {1, 2}, {9, 3}, {9, 1}, {9, 1}, {9, 0}, 5, front},
        {3, {1, 1}, {9, 1}, {9, 7}, {9, 0}, {9, 3}, 10, &qb::testing::game().battle.sparks[1]},
        {0, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, 1, front},
    };
    const ObjectPool* looks[] = {&qb::testing::game().battle.sparks[0], &qb::testing::game().battle.sparks[1],
                                          &qb::testing::game().battle.sparks[2]};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " expecting " << c.damage);
        for (size_t h = 0; h < 2; ++h) {
            qb::testing::game().heroes.level[h] = c.lv[h];
            qb::testing::game().progress.frontAttack[h] = c.front[h];
            qb::testing::game().progress.backAttack[h] = c.back[h];
            qb::testing::game().heroes.costumeFrontAttack[h] = c.cosFront[h];
            qb::testing::game().heroes.costumeBackAttack[h] = c.cosBack[h];
        }
        Object& m = monster({-300, 400, 0}, 100);
        Object& b = fireAt(c.kind, m);
        frames(3);
        EXPECT_EQ(m.get<Health>()->HP, 100 - c.damage);
        EXPECT_EQ(b.get<HeroBullet>()->ATK, c.damage);
        EXPECT_GE(b.position.y, HeroBullet::kPark.y);   // parked, drifting up from the row
        for (const auto* pool : looks) {
            int showing = 0;
            for (const ObjRef& spark : *pool) showing += spark->position.y < 1500;
            EXPECT_EQ(showing, pool == c.sparks ? 1 : 0);
        }
        m.destroy();
        frames(10);   // the spark plays out and parks
    }
}

// Each level adds one to the damage, and the level that counts is the one at the hit.
TEST_F(BulletHits, ALevelGainedInFlightCountsAtTheHit) {
    auto loss = [&](Vec3 at, bool levelInFlight) {
        Object& m = monster(at, 100);
        Object& b = w.instantiate(w.templ("Heroes/Bullet/Front0"), &canvas(), m.position - Vec3{0, 300, 0});
        b.get<Body>()->velocity = {0, 1500};
        frames(1);
        if (levelInFlight) HeroLevels::GetEXP(0, qb::testing::game().heroes.expToLevel[0]);
        frames(10);
        return 100 - m.get<Health>()->HP;
    };
    const int atLevelOne = loss({200, 300, 0}, false);
    EXPECT_EQ(loss({-200, 300, 0}, true), atLevelOne + 1);
}

// What the bullet touched decides whether it stops, what it damages and where the spark shows.
TEST_F(BulletHits, TheTouchedTagDecidesTheOutcome) {
    struct Case {
        const char* tag;
        bool stops;
        bool sparkParked;   // the spark shows at the parking row + 5: the bullet was parked first
    };
    const Case cases[] = {{"Boss", true, true}, {"Untagged", false, false}, {"Player", false, false},
                          {"GetCoin", false, false}, {"Fairy", true, false}};
    qb::testing::game().progress.frontAttack[0] = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Object& o = blocker(c.tag, {0, 500, 0});
        Object& b = fireAt(0, o);
        frames(1);
        EXPECT_EQ(b.position.y >= HeroBullet::kPark.y, c.stops);
        int atBlocker = 0, atPark = 0;
        for (const ObjRef& spark : qb::testing::game().battle.sparks[0]) {
            const Vec3 p = spark->position;
            atPark += p == HeroBullet::kPark + HeroBullet::kSparkOffset;
            atBlocker += std::abs(p.x) < 1 && std::abs(p.y - 500) < 60;
        }
        EXPECT_EQ(atPark, c.stops && c.sparkParked ? 1 : 0);
        EXPECT_EQ(atBlocker, c.stops && !c.sparkParked ? 1 : 0);
        o.destroy();
        b.destroy();
        frames(10);   // the spark plays out and parks
    }
}

// A chest loses one point per bullet whatever the bullet's strength; a monster already dead still
// stops the bullet.
TEST_F(BulletHits, ChestsLoseOnePointAndDeadMonstersStillStopBullets) {
    qb::testing::game().progress.frontAttack[0] = 50;
    Object& chest = w.instantiate(w.templ("Enemy/Chest/Coin"), &canvas(), {-200, 600, 0});
    const int hp = chest.get<Health>()->HP;
    ASSERT_GT(hp, 1);
    fireAt(0, chest);
    frames(2);
    EXPECT_EQ(chest.get<Health>()->HP, hp - 1);

    Object& dead = monster({300, 600, 0}, 100);
    dead.get<Health>()->Alive = false;
    Object& b = fireAt(0, dead);
    frames(2);
    EXPECT_EQ(dead.get<Health>()->HP, 100);
    EXPECT_GE(b.position.y, HeroBullet::kPark.y);
}

// A bullet that strikes something, or flies past the parking row, is back in its gun's stock at
// once: a shot fired in that same frame, before any further step, takes it again (it is the lowest
// free one).
TEST_F(BulletHits, AFreedBulletIsTheNextOneItsGunFires) {
    Object& target = monster({0, 300, 0}, 1000000);
    struct Case {
        const char* how;
        Vec3 from;   // one step of 30 units from where it is freed
        Vec3 freedAt;
    };
    const Case cases[] = {
        {"stopped by a monster", target.position - Vec3{0, 40, 0}, HeroBullet::kPark},
        {"flown past the parking row", {500, HeroGun::kFreeY - 20, 0}, {500, HeroGun::kFreeY + 10, 0}},
    };
    ObjectPool& stock = gun0().Frontbulletstock;
    const auto firedFrom = [&](Vec3 posi) -> Object* {
        for (const ObjRef& b : stock)
            if (b->position == posi) return b.get();
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        gun0().FrontFindBullet(0, {0, 1500}, c.from);
        Object* first = firedFrom(c.from);
        ASSERT_NE(first, nullptr);
        frames(1);
        ASSERT_EQ(first->position, c.freedAt);
        const size_t size = stock.size();
        const Vec3 elsewhere{-300, -200, 0};
        gun0().FrontFindBullet(0, {0, 1500}, elsewhere);
        EXPECT_EQ(firedFrom(elsewhere), first);
        EXPECT_EQ(stock.size(), size);
        frames(50);   // off the field again
    }
}

}  // namespace
}  // namespace qb::testing
