// A replay plays in the time zone its run was recorded in: the fixed offset it sets gives the
// same local dates as the zone did.
#include <gtest/gtest.h>

#include <cstdlib>

#include "replay/LocalZone.h"

namespace {

using namespace qb;

TEST(LocalZone, AReplayDatesAsTheRecordedZoneDid) {
    // 2030-01-02T23:30:00Z: the local date turns with half an hour east.
    const DateTime lateEvening{1893627000000};
    struct Case {
        int minutes;
        int date;
    };
    for (const Case& c : {Case{0, 20300102}, Case{60, 20300103}, Case{-300, 20300102}, Case{330, 20300103},
                          Case{-570, 20300102}, Case{29, 20300102}, Case{30, 20300103}, Case{-1080, 20300102},
                          Case{1080, 20300103}}) {
        SCOPED_TRACE(c.minutes);
        replay::useUtcOffset(c.minutes);
        EXPECT_EQ(replay::utcOffsetMinutes(lateEvening), c.minutes);
        EXPECT_EQ(localDateOf(lateEvening), c.date);
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

}  // namespace
