/*
 * Turns text from outside into a range-checked double: readNumber parses, inRange judges, and both
 * word a refusal through describe and figure.
 */
#include "app/CheckedNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qb::app {

std::string figure(double d) {
    char buf[32];
    // Up to 2^53 a double holds each whole number exactly, so "%.0f" prints true digits; 2.5,
    // larger values, inf and nan take the other branch.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0)
        std::snprintf(buf, sizeof buf, "%.0f", d);
    else
        std::snprintf(buf, sizeof buf, "%.6g", d);
    return buf;
}

std::string describe(Range r) {
    return std::string(r.whole ? "a whole number" : "a number") + " from " + figure(r.lo) + " to " +
           figure(r.hi);
}

bool inRange(double d, std::string_view what, Range r, std::string& error) {
    if (std::isfinite(d) && d >= r.lo && d <= r.hi && (!r.whole || d == std::floor(d))) return true;
    error = std::string(what) + " takes " + describe(r) + ", got " + figure(d);
    return false;
}

std::optional<double> readNumber(std::string_view text, std::string_view what, Range r, std::string& error) {
    const std::string word(text);
    char* end = nullptr;
    // `end` stops at the first character not read, so "12x" leaves it on 'x' and is refused.
    double d = std::strtod(word.c_str(), &end);
    // strtod also reads "inf", "nan" and hexadecimal; the range check turns the first two away.
    if (word.empty() || *end != '\0' || !std::isfinite(d) || !inRange(d, what, r, error)) {
        // Replaces inRange's message, to quote the word as typed.
        error = std::string(what) + " takes " + describe(r) + ", got '" + word + "'";
        return std::nullopt;
    }
    return d;
}

}  // namespace qb::app
