/*
 * Reads the system time and converts UTC instants to and from ISO text and to a local calendar
 * date packed in one integer.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qb {

DateTime SystemClock::utcNow() const {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

std::string formatIso(DateTime t) {
    // Rounds down before 1970 too: -1 ms gives second -1, where plain division would give 0, a
    // second too late.
    std::time_t s = std::time_t(t.ms >= 0 ? t.ms / 1000 : (t.ms - 999) / 1000);
    std::tm tm{};
    gmtime_r(&s, &tm);
    char buf[64];   // room for any int year, which the compiler cannot rule out
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<DateTime> parseIso(std::string_view text) {
    int y, mo, d, h, mi, s;
    char z = 0;
    std::string str(text);
    if (std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return std::nullopt;
    // Second 60 is let through for leap seconds; timegm carries it into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC; mktime would shift them by the local zone.
    return DateTime{int64_t(timegm(&tm)) * 1000};
}

int localDateOf(DateTime t) {
    std::time_t s = std::time_t(t.ms >= 0 ? t.ms / 1000 : (t.ms - 999) / 1000);   // whole seconds down
    std::tm tm{};
    localtime_r(&s, &tm);
    // 2 January 2030 becomes 20300102, so later dates compare greater.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

}  // namespace qb
