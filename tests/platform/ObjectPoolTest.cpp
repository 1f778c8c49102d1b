#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ObjectPool.h"
#include "platform/World.h"

namespace qb::testing {
namespace {

constexpr float kParkY = 1000;
bool parked(const Object& o) { return o.position.y >= kParkY; }

// A pool of `n` objects, all in use on the field.
struct Pooled {
    World w;
    ObjectPool pool;
    std::vector<Object*> objects;

    explicit Pooled(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            Object& o = w.create("Pooled" + std::to_string(i));
            objects.push_back(&o);
            pool.add(o);
        }
    }
    // Parks object `i` as an owner does: moves it to the parking row and tells the pool.
    bool park(size_t i) {
        objects[i]->position = {0, kParkY, 0};
        return pool.release(*objects[i]);
    }
    // The place of the next object taken, or -1 when none is.
    int takeIndex() {
        Object* o = pool.take(parked);
        if (!o) return -1;
        o->position = {0, 0, 0};   // back on the field
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == o) return int(i);
        return -2;
    }
};

// Whatever the order of parking, the lowest place is taken first.
TEST(ObjectPools, ParkedObjectsAreTakenLowestPlaceFirst) {
    struct Case {
        const char* name;
        std::vector<size_t> parkOrder;
        std::vector<int> takes;
    };
    const Case cases[] = {
        {"in order", {0, 1, 2}, {0, 1, 2, -1}},
        {"reversed", {2, 1, 0}, {0, 1, 2, -1}},
        {"some", {4, 1}, {1, 4, -1}},
        {"none", {}, {-1}},
        {"across a word of the free list", {70, 3, 64, 63}, {3, 63, 64, 70, -1}},
    };
    for (const Case& c : cases) {
        Pooled p(72);
        for (size_t i : c.parkOrder) ASSERT_TRUE(p.park(i)) << c.name;
        std::vector<int> taken;
        for (size_t k = 0; k < c.takes.size(); ++k) taken.push_back(p.takeIndex());
        EXPECT_EQ(taken, c.takes) << c.name;
    }
}

TEST(ObjectPools, ATakenObjectIsInUseUntilItParksAgain) {
    Pooled p(3);
    p.park(1);
    EXPECT_EQ(p.takeIndex(), 1);
    p.objects[1]->position.y = kParkY;   // at the row, but its owner has not said so
    EXPECT_EQ(p.takeIndex(), -1);
    EXPECT_TRUE(p.pool.release(*p.objects[1]));
    EXPECT_EQ(p.takeIndex(), 1);
}

TEST(ObjectPools, ReleasingTwiceOrReleasingAStrangerChangesNothing) {
    Pooled p(2);
    EXPECT_TRUE(p.park(0));
    EXPECT_FALSE(p.park(0));   // listed once only: one take empties it
    Object& stranger = p.w.create("Stranger");
    stranger.position.y = kParkY;
    EXPECT_FALSE(p.pool.release(stranger));
    EXPECT_EQ(p.takeIndex(), 0);
    EXPECT_EQ(p.takeIndex(), -1);
    EXPECT_EQ(p.pool.size(), 2u);
}

// A listed object that its rule refuses (moved back onto the field, or still shrinking) is passed
// over but stays listed, and is taken once the rule accepts it.
TEST(ObjectPools, AListedObjectTheRuleRefusesWaitsItsTurn) {
    Pooled p(3);
    p.park(0);
    p.park(2);
    p.objects[0]->position.y = kParkY - 1;
    EXPECT_EQ(p.takeIndex(), 2);
    EXPECT_EQ(p.takeIndex(), -1);
    p.objects[0]->position.y = kParkY;
    EXPECT_EQ(p.takeIndex(), 0);
}

TEST(ObjectPools, NewObjectsJoinInUseAtTheEnd) {
    Pooled p(1);
    Object& grown = p.w.create("Grown");
    grown.position.y = kParkY;
    p.pool.add(grown);
    EXPECT_EQ(p.pool.size(), 2u);
    EXPECT_EQ(p.pool.back().get(), &grown);
    EXPECT_EQ(p.pool.take(parked), nullptr) << "a new object is in use until it parks";
    // Placed where its rule already counts it free, it stays free.
    p.pool.settle(grown, parked);
    EXPECT_EQ(p.pool.take(parked), &grown);
    grown.position.y = 0;
    p.pool.settle(grown, parked);
    EXPECT_EQ(p.pool.take(parked), nullptr);
}

TEST(ObjectPools, DeadObjectsAreNeverHandedOut) {
    Pooled p(2);
    p.park(0);
    p.park(1);
    p.objects[0]->destroy();
    EXPECT_EQ(p.takeIndex(), 1);
    EXPECT_EQ(p.takeIndex(), -1);
}

TEST(ObjectPools, ClearingForgetsObjectsAndTheirFreedom) {
    Pooled p(2);
    p.park(1);
    p.pool.clear();
    EXPECT_TRUE(p.pool.empty());
    EXPECT_EQ(p.pool.take(parked), nullptr);
    EXPECT_FALSE(p.pool.release(*p.objects[1]));
    p.pool.add(*p.objects[1]);
    EXPECT_TRUE(p.pool.release(*p.objects[1]));
    EXPECT_EQ(p.pool.take(parked), p.objects[1]);
}

}  // namespace
}  // namespace qb::testing
