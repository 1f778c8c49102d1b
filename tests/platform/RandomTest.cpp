/*
 * Checks the seeded generator for the bounds of its integer and real ranges, for full coverage of
 * small ranges and for repeatable streams. Each test builds its own generators from fixed seeds,
 * so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/Random.h"

namespace qb {
namespace {

struct IntCase {
    int a, b;
    std::set<int> values;   // every value that may come up, each must
};

class IntegerRanges : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerRanges, ExcludeTheTopAndReachEveryOtherValue) {
    const IntCase c = GetParam();
    Random r(7);
    std::set<int> seen;
    // With at most four values in a range, 2000 draws leave practically no chance of missing one,
    // so comparing whole sets checks both the bounds and the coverage.
    for (int i = 0; i < 2000; ++i) seen.insert(r.integer(c.a, c.b));
    EXPECT_EQ(seen, c.values);
}

// The last case is an empty range: 4 to 4 must yield its lower bound.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerRanges,
                         ::testing::Values(IntCase{0, 3, {0, 1, 2}}, IntCase{-2, 2, {-2, -1, 0, 1}},
                                           IntCase{5, 6, {5}}, IntCase{4, 4, {4}}));

TEST(Random, AWideIntegerRangeStaysInside) {
    Random r(3);
    int lo = INT_MAX, hi = INT_MIN;
    for (int i = 0; i < 10000; ++i) {
        // The span of 4,000,000,000 does not fit in an int, so a width computed as b - a in int
        // would overflow.
        int v = r.integer(-2000000000, 2000000000);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -2000000000);
    EXPECT_LT(hi, 2000000000);
    // The outer 100 million is one fortieth of the span, so 10000 draws reach it at both ends.
    EXPECT_LT(lo, -1900000000);
    EXPECT_GT(hi, 1900000000);
}

// Both ends come up about once in 2^24 draws each; a bound of 2^28 leaves no room for luck.
TEST(Random, ARealRangeIncludesBothEnds) {
    struct Case { float a, b; };
    // The second case gives its ends in descending order, hence the min and max below.
    for (Case c : {Case{-30, 30}, Case{500, -500}}) {
        Random r(11);
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        bool low = false, high = false;
        for (long i = 0; i < (1L << 28) && !(low && high); ++i) {
            float v = r.real(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            low = low || v == lo;
            high = high || v == hi;
        }
        EXPECT_TRUE(low) << c.a << ".." << c.b;
        EXPECT_TRUE(high) << c.a << ".." << c.b;
    }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace qb
