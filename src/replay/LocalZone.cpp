#include "replay/LocalZone.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qb::replay {

int utcOffsetMinutes(DateTime at) {
    const std::time_t t = std::time_t(at.ms / 1000);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return int(local.tm_gmtoff / 60);
}

void useUtcOffset(int minutes) {
    // POSIX counts the offset west of UTC: "<+0130>-1:30" is 1 h 30 min east.
    const int m = minutes < 0 ? -minutes : minutes;
    char zone[32];
    std::snprintf(zone, sizeof zone, "<%c%02d%02d>%c%d:%02d", minutes < 0 ? '-' : '+', m / 60, m % 60,
                  minutes < 0 ? '+' : '-', m / 60, m % 60);
    setenv("TZ", zone, 1);
    tzset();
}

}  // namespace qb::replay
