#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qb::app {

// The values a number from outside (an option, a script word, a literal) may take.
struct Range {
    double lo, hi;
    bool whole = false;   // a count or an int field: no fraction
};

// Whether `d` is a finite number within `r`; when not, `error` says "<what> takes ..., got ...".
bool inRange(double d, std::string_view what, Range r, std::string& error);

// The whole of `text` as one finite number within `r`, or nullopt with `error` set.
std::optional<double> readNumber(std::string_view text, std::string_view what, Range r, std::string& error);

// Whole numbers in full (a seed's limit has 16 digits), others in six significant digits.
std::string figure(double d);

// "a whole number from 0 to 3", "a number from 0 to 86400": what a range admits, for messages.
std::string describe(Range r);

}  // namespace qb::app
