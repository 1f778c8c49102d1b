/*
 * Checks that UTC millisecond times convert to and from ISO text, give the right calendar date,
 * and can be moved by hand in fractions of a second.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/Clock.h"

namespace qb {
namespace {

TEST(Clock, IsoTextRoundTripsAndRejectsOtherForms) {
    struct Case { const char* text; bool ok; };
    const Case cases[] = {
        {"2030-01-02T03:04:05Z", true}, {"1970-01-01T00:00:00Z", true}, {"2024-02-29T23:59:59Z", true},
        {"2030-01-02 03:04:05Z", false}, {"2030-01-02T03:04:05", false}, {"2030-13-02T03:04:05Z", false},
        {"2030-01-02T24:00:00Z", false}, {"", false},
    };
    for (const Case& c : cases) {
        auto t = parseIso(c.text);
        EXPECT_EQ(t.has_value(), c.ok) << c.text;
        if (t) {
            EXPECT_EQ(formatIso(*t), c.text);
        }
    }
    EXPECT_EQ(parseIso("2030-01-02T03:04:05Z")->ms - parseIso("2030-01-01T03:04:05Z")->ms, 86400000);
}

TEST(Clock, LocalDateCountsWholeSecondsDownAlsoBefore1970) {
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case { int64_t ms; int date; };
    for (Case c : {Case{0, 19700101}, Case{-1, 19691231}, Case{-86400000, 19691231}, Case{86399999, 19700101},
                   Case{parseIso("2030-01-02T23:59:59Z")->ms + 999, 20300102}}) {
        // The division to seconds must round down: -1 ms belongs to second -1, on 31 December
        // 1969, while truncating toward zero would give 1 January 1970.
        EXPECT_EQ(localDateOf({c.ms}), c.date) << c.ms;
        // The later hyphen is erased first, since removing index 4 would shift the one at 7.
        EXPECT_EQ(formatIso({c.ms}).substr(0, 10).erase(7, 1).erase(4, 1), std::to_string(c.date)) << c.ms;
    }
}

TEST(Clock, ManualClockMovesByRoundedMilliseconds) {
    ManualClock clock(*parseIso("2030-01-02T03:04:05Z"));
    clock.advance(1.0 / 30);
    clock.advance(1.0 / 30);
    // Each step rounds by itself: 33.33 ms becomes 33, so two steps make 66, not 67.
    EXPECT_EQ(clock.utcNow().ms - parseIso("2030-01-02T03:04:05Z")->ms, 66);
    clock.advance(-0.0666);
    // -66.6 ms rounds to -67, and 66 - 67 = -1.
    EXPECT_EQ(clock.utcNow().ms - parseIso("2030-01-02T03:04:05Z")->ms, -1);
    EXPECT_EQ(clock.localDate(), 20300102);
}

}  // namespace
}  // namespace qb
