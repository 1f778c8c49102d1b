/*
 * Checks how values print as JSON and how named fields are read, set and reset through the shared
 * registry. The fixture publishes the members of one static struct through getter and setter
 * closures, so a test can write on one side and look on the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Registry.h"

namespace qb {
namespace {

TEST(Values, JsonTextPerKind) {
    Value ints{Value::Kind::IntArray, 0, {1, -2, 3}, {}};
    Value flags{Value::Kind::BoolArray, 0, {1, 0}, {}};
    // Array elements are held as double, and 0.1f widened is about 0.1000000015, so printing 0.1
    // needs the element's float precision back.
    Value reals{Value::Kind::FloatArray, 0, {0.5, double(0.1f)}, {}};
    struct Case { Value v; const char* json; };
    // JSON has no NaN, which is why such a float prints as null.
    const Case cases[] = {
        {Value::ofInt(-42), "-42"},
        {Value::ofBool(true), "true"},
        {Value::ofFloat(0.1f), "0.1"},   // the float as written, not widened to double
        {Value::ofFloat(NAN), "null"},
        {Value::ofCount(7), "7"},
        {ints, "[1, -2, 3]"},
        {flags, "[true, false]"},
        {reals, "[0.5, 0.1]"},
        {Value::ofTime({0}), "\"1970-01-01T00:00:00Z\""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.toJson(), c.json);
}

struct Held {
    int coins = 5;
    float speed = 1.5f;
    std::vector<int> levels{1, 1, 1};
    std::vector<int> bullets;
};

struct Fields : ::testing::Test {
    // Static, because the registered closures capture only the member pointer and can outlive the
    // fixture object, which gtest makes anew for each test.
    static inline Held held;

    template <class T>
    static void publish(const char* name, T Held::*m) {
        // The start value comes from a fresh Held, not from the live one, so changes to held
        // cannot alter what a reset restores.
        SharedFields::instance().add({name, valueOf(held.*m).kind, [m] { return valueOf(held.*m); },
                                      [m](const Value& v) { assignValue(held.*m, v); }, valueOf(Held{}.*m),
                                      nullptr});
    }

    Fields() {
        held = {};
        publish("RegistryTest.coins", &Held::coins);
        publish("RegistryTest.speed", &Held::speed);
        publish("RegistryTest.levels", &Held::levels);
        // A list is published by its size and a way to clear it; its elements are not exposed.
        SharedFields::instance().addList("RegistryTest.bullets", [] { return held.bullets.size(); },
                                         [] { held.bullets.clear(); });
    }
};

TEST_F(Fields, SetConvertsAmongScalarsAndAmongArraysOnly) {
    auto& r = SharedFields::instance();
    struct Case { const char* name; Value v; bool ok; };
    const Case cases[] = {
        {"RegistryTest.speed", Value::ofInt(2), true},
        {"RegistryTest.coins", Value::ofFloat(2.6f), true},
        {"RegistryTest.levels", Value{Value::Kind::IntArray, 0, {3, 2}, {}}, true},
        {"RegistryTest.levels", Value::ofInt(3), false},
        {"RegistryTest.coins", Value{Value::Kind::IntArray, 0, {3}, {}}, false},
        {"RegistryTest.coins", Value::ofTime({0}), false},
        {"RegistryTest.bullets", Value::ofCount(0), false},   // a list is read-only
        {"RegistryTest.nothing", Value::ofInt(1), false},
    };
    // The cases run in order on the same struct. The refused time of 0 comes after coins became 3,
    // so the checks below also show that a refusal leaves the field alone.
    for (const Case& c : cases) EXPECT_EQ(r.set(c.name, c.v), c.ok) << c.name;
    EXPECT_EQ(held.speed, 2.0f);
    EXPECT_EQ(held.coins, 3);   // rounded
    EXPECT_EQ(held.levels, (std::vector<int>{3, 2}));
}

TEST_F(Fields, ResetAllRestoresStartValuesAndClearsLists) {
    auto& r = SharedFields::instance();
    held.coins = 99;
    held.levels = {7};
    held.bullets = {1, 2, 3};
    EXPECT_EQ(r.find("RegistryTest.bullets")->get().toJson(), "3");
    // The changes above bypassed the registry, so the reset cannot depend on having seen a set().
    r.resetAll();
    EXPECT_EQ(held.coins, 5);
    EXPECT_EQ(held.levels, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(held.bullets.empty());
}

}  // namespace
}  // namespace qb
