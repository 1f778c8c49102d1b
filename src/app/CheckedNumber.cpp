#include "app/CheckedNumber.h"

#include <cmath>
#include <cstdlib>

#include "app/Json.h"

namespace qb::app {

std::string describe(Range r) {
    return std::string(r.whole ? "a whole number" : "a number") + " from " + Json::num(r.lo).dump() + " to " +
           Json::num(r.hi).dump();
}

bool inRange(double d, std::string_view what, Range r, std::string& error) {
    if (std::isfinite(d) && d >= r.lo && d <= r.hi && (!r.whole || d == std::floor(d))) return true;
    error = std::string(what) + " takes " + describe(r) + ", got " + Json::num(d).dump();
    return false;
}

std::optional<double> readNumber(std::string_view text, std::string_view what, Range r, std::string& error) {
    const std::string word(text);
    char* end = nullptr;
    double d = std::strtod(word.c_str(), &end);
    // strtod also reads "inf", "nan" and hexadecimal; the range check turns the first two away.
    if (word.empty() || *end != '\0' || !std::isfinite(d) || !inRange(d, what, r, error)) {
        error = std::string(what) + " takes " + describe(r) + ", got '" + word + "'";
        return std::nullopt;
    }
    return d;
}

}  // namespace qb::app
