#include <algorithm>
#include <cmath>
#include <vector>

#include "support/Game.h"
#include "support/BattleWorld.h"
#include "heroes/HeroBullet.h"
#include "heroes/HeroLevels.h"
#include "platform/Physics.h"

namespace qb::testing {
namespace {

using Shooting = BattleTest;

Vec2 velocityOf(const ObjRef& bullet) { return bullet->get<Body>()->velocity; }

// The intervals come from the upgrade levels once, when the guns first run.
TEST_F(Shooting, UpgradeLevelsSetTheIntervalsOfBothGuns) {
    struct Case {
        int hero, frontLevel, backLevel;
        float atkspeed, magicspeed;
    };
    const Case cases[] = {
        {0, 1, 1, 0.498f, 0.598f}, {0, 50, 50, 0.4f, 0.5f},  {0, 100, 100, 0.3f, 0.4f},
        {1, 1, 1, 0.598f, 0.498f}, {1, 100, 100, 0.4f, 0.3f},
    };
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.hero << " levels " << c.frontLevel);
        qb::testing::game().progress.frontSpeed[size_t(c.hero)] = c.frontLevel;
        qb::testing::game().progress.backSpeed[size_t(c.hero)] = c.backLevel;
        w.loadSceneNow("Battle");
        frames(1);
        const HeroGun& gun = c.hero == 0 ? static_cast<HeroGun&>(gun0()) : gun1();
        EXPECT_FLOAT_EQ(gun.atkspeed, c.atkspeed);
        EXPECT_FLOAT_EQ(gun.magicspeed, c.magicspeed);
    }
}

// A restarted front volley leaves at once, one sound per volley; its bullets leave the muzzle 100
// above the hero in the order and at the angles of the shot-count level.
TEST_F(Shooting, FrontVolleysFollowTheShotCountLevel) {
    struct Bullet {
        float angle, dx;
    };
    struct Case {
        int hero, level;
        std::vector<Bullet> bullets;
    };
    const std::vector<Case> cases = {
        {0, 1, {{0, 0}}},
        {0, 2, {{0, 20}, {0, -20}}},
        {0, 3, {{0, 40}, {0, 0}, {0, -40}}},
        {0, 4, {{0, 60}, {0, 20}, {0, -20}, {0, -60}}},
        {0, 5, {{0, 80}, {0, 40}, {0, 0}, {0, -40}, {0, -80}}},
        {0, 0, {}},
        {0, 6, {}},
        {1, 1, {{0, 0}, {8, 0}, {-8, 0}}},
        {1, 2, {{4, 0}, {-4, 0}, {8, 0}, {-8, 0}}},
        {1, 3, {{0, 0}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}}},
        {1, 4, {{0, 30}, {0, -30}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}}},
        {1, 5, {{0, 60}, {0, 0}, {0, -60}, {8, 0}, {-8, 0}, {16, 0}, {-16, 0}}},
    };
    const float speeds[2] = {1500, 1200};
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.hero << " level " << c.level);
        qb::testing::game().heroes.front = c.hero;
        qb::testing::game().progress.frontShots[size_t(c.hero)] = c.level;
        HeroGun& gun = c.hero == 0 ? static_cast<HeroGun&>(gun0()) : gun1();
        Object& h = hero(c.hero);
        h.position = {-70, -600, 0};
        const size_t before = gun.Frontbulletstock.size();
        sounds();
        gun.ChangeShot();
        EXPECT_EQ(count(sounds(), "battlese:5"), 1);
        ASSERT_EQ(gun.Frontbulletstock.size() - before, c.bullets.size());
        for (size_t i = 0; i < c.bullets.size(); ++i) {
            const ObjRef& b = gun.Frontbulletstock[before + i];
            const float a = c.bullets[i].angle * kDegToRad;
            EXPECT_EQ(b->position, (Vec3{-70 + c.bullets[i].dx, -500, 0}));
            EXPECT_NEAR(velocityOf(b).x, -std::sin(a) * speeds[c.hero], 1e-3);
            EXPECT_NEAR(velocityOf(b).y, std::cos(a) * speeds[c.hero], 1e-3);
            EXPECT_NEAR(b->rotation, 45 + c.bullets[i].angle, 1e-3);
        }
    }
}

// Volleys every atkspeed seconds of game time; bullets are reused once they fly past the parking
// row, so the pool settles at the number in flight at once and stays there.
TEST_F(Shooting, VolleysKeepTheirIntervalAndThePoolStopsGrowing) {
    begin();
    gun0().EndShot();
    gun1().EndShot();
    run(1.5);   // every bullet of the first volley is free again
    const size_t first = gun0().Frontbulletstock.size();
    gun0().ChangeShot();
    sounds();
    run(2.4);   // volleys at 0 (already counted), 0.498, 0.996, 1.494 and 1.992
    EXPECT_EQ(count(sounds(), "battlese:5"), 4);

    // From the muzzle at y -500 a bullet needs (1242 + 500) / 1500 = 1.16 s to come free: three
    // volleys of 0.498 s are in flight at once.
    run(3);
    const size_t warm = gun0().Frontbulletstock.size();
    EXPECT_EQ(warm, std::max<size_t>(first, 3));
    run(10);
    EXPECT_EQ(gun0().Frontbulletstock.size(), warm);
}

// Behind, hero 0 fires bursts of single bullets turned up to 30 degrees, a fifth of magicspeed
// apart, then pauses for magicspeed; the burst makes no sound.
TEST_F(Shooting, BackBurstsTurnEachBulletAndPauseBetweenBursts) {
    begin([] {
        qb::testing::game().progress.backShots[0] = 3;
        qb::testing::game().progress.backSpeed[0] = 50;   // magicspeed 0.5
    });
    gun1().EndShot();
    qb::testing::game().heroes.front = 1;
    std::vector<double> fired;
    const double t0 = w.time();
    gun0().ChangeShot();
    sounds();
    for (int n = 0; n < 60; ++n) {
        while (fired.size() < gun0().Backbulletstock.size()) fired.push_back(w.time() - t0);
        frames(1);
    }
    const double expected[] = {0, 0.1, 0.2, 0.8, 0.9, 1.0};
    ASSERT_EQ(fired.size(), std::size(expected));
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], expected[i], 1e-6) << "bullet " << i;
    EXPECT_EQ(count(sounds(), "battlese:5"), 0);
    for (const ObjRef& b : gun0().Backbulletstock) {
        const Vec2 v = velocityOf(b);
        const float turn = -std::atan2(v.x, v.y) * kRadToDeg;
        EXPECT_NEAR(v.length(), 800, 1e-2);
        EXPECT_LE(std::abs(turn), 30.0f);
        EXPECT_NEAR(b->rotation, 90 + turn, 1e-3);
    }
}

// A shot takes the first free bullet of its pool; hero 0 also frees bullets beyond the sides.
TEST_F(Shooting, AShotTakesTheFirstFreeBulletOfItsPool) {
    struct Case {
        int hero;
        Vec3 second;   // where the second pooled bullet is moved; the third is always free
        bool taken;    // the second one is free and comes first
    };
    const Case cases[] = {
        {0, {0, 1242, 0}, true},     {0, {-1344, -300, 0}, true}, {0, {1344, -300, 0}, true},
        {0, {-1343, 1241, 0}, false}, {1, {-1344, -300, 0}, false}, {1, {0, 1242, 0}, true},
    };
    const Vec3 third{0, 1300, 0};
    begin([] {
        qb::testing::game().progress.frontShots = {1, 1};
        qb::testing::game().progress.frontSpeed = {100, 100};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.hero << " bullet at " << c.second.x << ", " << c.second.y);
        qb::testing::game().heroes.front = c.hero;
        qb::testing::game().progress.frontShots[size_t(c.hero)] = 1;
        HeroGun& gun = c.hero == 0 ? static_cast<HeroGun&>(gun0()) : gun1();
        while (gun.Frontbulletstock.size() < 4) gun.ChangeShot();   // hero 1 fires three a volley
        for (const ObjRef& b : gun.Frontbulletstock) b->position = {0, 0, 0};
        gun.Frontbulletstock[1]->position = c.second;
        gun.Frontbulletstock[2]->position = third;
        // Moved by hand, not by a step: the stock hears of it as it would from the bullets.
        for (const ObjRef& b : gun.Frontbulletstock) gun.Frontbulletstock.release(*b);
        qb::testing::game().progress.frontShots[size_t(c.hero)] = c.hero == 0 ? 1 : 0;
        const size_t size = gun.Frontbulletstock.size();
        if (c.hero == 0) {
            gun.ChangeShot();
        } else {
            gun.FrontFindBullet(45, {0, 1200}, {5, 5, 0});
        }
        const Vec3 muzzle = c.hero == 0 ? hero(0).position + Vec3{0, 100, 0} : Vec3{5, 5, 0};
        EXPECT_EQ(gun.Frontbulletstock[1]->position, c.taken ? muzzle : c.second);
        EXPECT_EQ(gun.Frontbulletstock[2]->position, c.taken ? third : muzzle);
        EXPECT_EQ(gun.Frontbulletstock.size(), size);
    }
}

}  // namespace
}  // namespace qb::testing

namespace qb::testing {
namespace {

// Behind, hero 1 places a bolt at a random spot within 100 to the side, holds it still for 0.4 s
// while it charges, then launches it; a new bolt joins the pool only at launch.
TEST_F(Shooting, HeroOnesBoltsChargeInPlaceThenLaunch) {
    begin([] {
        qb::testing::game().progress.backShots[1] = 2;
        qb::testing::game().progress.backSpeed[1] = 1;   // magicspeed 0.498
    });
    gun0().EndShot();
    gun1().EndShot();
    run(1.5);
    const size_t before = gun1().Backbulletstock.size();
    qb::testing::game().heroes.front = 0;
    gun1().ChangeShot();
    frames(5);   // 0.1 s: the second bolt appears
    gun1().EndShot();
    EXPECT_EQ(gun1().Backbulletstock.size(), before);
    std::vector<Object*> charging;
    for (Object* o : canvas().children())
        if (auto* b = o->get<HeroBullet>(); b && b->bulletkind == 3 && o->position.y < 0) charging.push_back(o);
    ASSERT_EQ(charging.size(), 2u);
    for (Object* o : charging) {
        EXPECT_LE(std::abs(o->position.x - hero(1).position.x), 100.0f);
        EXPECT_EQ(o->position.y, hero(1).position.y + 100);
        EXPECT_EQ(o->get<Body>()->velocity, (Vec2{0, 0}));
    }
    frames(15);   // 0.4 s after the first appeared
    EXPECT_EQ(charging[0]->get<Body>()->velocity, (Vec2{0, 1500}));
    EXPECT_EQ(charging[1]->get<Body>()->velocity, (Vec2{0, 0}));
    EXPECT_EQ(gun1().Backbulletstock.size(), before + 1);
    frames(5);
    EXPECT_EQ(charging[1]->get<Body>()->velocity, (Vec2{0, 1500}));
    EXPECT_EQ(gun1().Backbulletstock.size(), before + 2);
}

}  // namespace
}  // namespace qb::testing
