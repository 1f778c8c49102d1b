#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/ExpMemo.h"

namespace {

uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }

// The memo must give std::exp's answer bit for bit, whether the argument is new, remembered,
// or pushed out by another argument landing in its slot.
TEST(ExpMemo, AnswersAsStdExpForNewRepeatedAndDisplacedArguments) {
    qb::app::ExpMemo memo;
    std::vector<float> args{0.0f, -0.0f, -1e-7f, -0.5f, -1.0f, -3.0f, -44.9f / 15, -87.0f, -104.0f, 88.0f,
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min(), std::bit_cast<float>(0x7fc00001u)};
    // Far more arguments than slots, so slots are shared and taken over.
    for (int i = 0; i < 5000; ++i) args.push_back(-float(i) * 0.0037f);
    for (int round = 0; round < 3; ++round)
        for (float a : args) {
            const float want = std::exp(a), got = memo(a);
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << a;
            else
                ASSERT_EQ(bitsOf(got), bitsOf(want)) << "exp(" << a << ") in round " << round;
        }
}

// Arguments one ulp apart are different arguments: nothing is rounded to share a slot's answer.
TEST(ExpMemo, TellsApartArgumentsOneUlpApart) {
    qb::app::ExpMemo memo;
    for (float a : {-0.1f, -2.7f, -40.0f}) {
        const float next = std::nextafter(a, 0.0f);
        ASSERT_EQ(bitsOf(memo(a)), bitsOf(std::exp(a)));
        ASSERT_EQ(bitsOf(memo(next)), bitsOf(std::exp(next)));
        ASSERT_EQ(bitsOf(memo(a)), bitsOf(std::exp(a)));
    }
}

}  // namespace
