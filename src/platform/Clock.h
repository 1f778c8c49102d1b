#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A point in time in UTC, milliseconds since 1970-01-01T00:00:00Z.
struct DateTime {
    int64_t ms = 0;
    constexpr auto operator<=>(const DateTime&) const = default;
};

std::string formatIso(DateTime t);                            // "2030-01-02T03:04:05Z"
std::optional<DateTime> parseIso(std::string_view text);      // accepts the same form
int localDateOf(DateTime t);                                  // year*10000+month*100+day in TZ

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime utcNow() const = 0;
    int localDate() const { return localDateOf(utcNow()); }
};

class SystemClock final : public Clock {
public:
    DateTime utcNow() const override;
};

// Set by tests and the headless driver; the driver moves it with simulated frames.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}
    DateTime utcNow() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    void advance(double seconds) { now_.ms += int64_t(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5)); }
private:
    DateTime now_;
};

}  // namespace qb
