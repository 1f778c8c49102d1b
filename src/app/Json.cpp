/*
 * Writes Json values as one line of text, reads script literals back and compares values. dumpInto
 * walks a value and its children, appending to one shared string. Parser moves a single index
 * through the text: a reading method that succeeds leaves it just past what it read, and one that
 * fails returns nullopt through its callers with the reason in the shared error string. Objects
 * can be written but not read, as '{' starts no value the parser knows.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qb::app {

namespace {

// Bytes are taken as unsigned: as signed chars, UTF-8 bytes from 0x80 up would be negative, pass
// the c < 0x20 test and be escaped as control characters.
void escapeInto(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

void dumpInto(std::string& out, const Json& j) {
    switch (j.type) {
        case Json::Type::Null: out += "null"; break;
        case Json::Type::Bool: out += j.number != 0 ? "true" : "false"; break;
        case Json::Type::Number: {
            char buf[32];
            // Whole numbers get their own format because %.6g would turn 1234567 into 1.23457e+06;
            // below 1e15 the digits also fit buf. NaN and infinity have no JSON spelling and come
            // out as null.
            if (std::isfinite(j.number) && j.number == std::floor(j.number) && std::fabs(j.number) < 1e15)
                std::snprintf(buf, sizeof buf, "%.0f", j.number);
            else if (std::isfinite(j.number))
                std::snprintf(buf, sizeof buf, "%.6g", j.number);
            else
                std::snprintf(buf, sizeof buf, "null");
            out += buf;
            break;
        }
        case Json::Type::String: escapeInto(out, j.text); break;
        case Json::Type::Array:
            out += '[';
            for (size_t i = 0; i < j.items.size(); ++i) {
                if (i) out += ", ";
                dumpInto(out, j.items[i]);
            }
            out += ']';
            break;
        case Json::Type::Object:
            out += '{';
            for (size_t i = 0; i < j.members.size(); ++i) {
                if (i) out += ", ";
                escapeInto(out, j.members[i].first);
                out += ": ";
                dumpInto(out, j.members[i].second);
            }
            out += '}';
            break;
    }
}

struct Parser {
    std::string_view s;
    size_t i = 0;
    std::string& error;
    int depth = 0;   // arrays open around the value being read

    void skipSpace() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // Matches a prefix only: "trueish" is read as true, and the caller rejects the "ish" left
    // over. On a mismatch i stays put, so value() can try the next word.
    bool literal(std::string_view word) {
        if (s.substr(i, word.size()) != word) return false;
        i += word.size();
        return true;
    }
    std::optional<Json> value() {
        skipSpace();
        if (i >= s.size()) return fail("a value is missing");
        char c = s[i];
        if (c == '[') return arrayValue();
        if (c == '"') return stringValue();
        if (literal("true")) return Json::boolean(true);
        if (literal("false")) return Json::boolean(false);
        if (literal("null")) return Json{};
        if (c == '-' || c == '+' || (c >= '0' && c <= '9') || c == '.') return numberValue();
        return fail("cannot read a value at '" + std::string(s.substr(i)) + "'");
    }
    std::optional<Json> arrayValue() {
        // Each level is a call: a bound on nesting is a bound on the stack.
        if (++depth > Json::kMaxDepth)
            return fail("arrays nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        ++i;
        Json arr = Json::array();
        skipSpace();
        // Handled before the loop, which expects a value first: [] is an empty array, while [1,]
        // fails on its ']'. Lowering depth on both successful ways out makes it count open arrays
        // only, so [[1],[2]] reaches 2, not 3.
        if (i < s.size() && s[i] == ']') { ++i; --depth; return arr; }
        for (;;) {
            auto v = value();
            if (!v) return std::nullopt;
            arr.items.push_back(std::move(*v));
            skipSpace();
            if (i < s.size() && s[i] == ',') { ++i; continue; }
            if (i < s.size() && s[i] == ']') { ++i; --depth; return arr; }
            return fail("an array needs ',' or ']'");
        }
    }
    std::optional<Json> stringValue() {
        ++i;
        std::string out;
        while (i < s.size() && s[i] != '"') {
            if (s[i] == '\\' && i + 1 < s.size()) ++i;
            out += s[i++];
        }
        if (i >= s.size()) return fail("a string is not closed");
        ++i;
        return Json::str(std::move(out));
    }
    std::optional<Json> numberValue() {
        // Only up to the next separator, which strtod would stop at anyway: copying the whole
        // rest for each number made a long array quadratic.
        std::string digits(s.substr(i, s.find_first_of(", ]\t", i) - i));
        // strtod needs a terminated string, which a view is not, hence the copy. In 1.5x it stops
        // after 1.5, i moves by those 3 characters and the x is left for the caller to reject.
        // 1e999 becomes infinity and is refused.
        char* end = nullptr;
        double d = std::strtod(digits.c_str(), &end);
        if (end == digits.c_str()) return fail("not a number: " + digits);
        i += size_t(end - digits.c_str());
        if (!std::isfinite(d)) return fail("number out of range: " + digits);
        return Json::num(d);
    }
    std::optional<Json> fail(std::string why) {
        // The first reason stands, so error must come in empty for a new message to show.
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }
};

}  // namespace

std::string Json::dump() const {
    std::string out;
    dumpInto(out, *this);
    return out;
}

std::optional<Json> Json::parse(std::string_view text, std::string& error) {
    Parser p{text, 0, error};
    auto v = p.value();
    if (!v) return std::nullopt;
    p.skipSpace();
    if (p.i != text.size()) return p.fail("unexpected text after the value: '" + std::string(text.substr(p.i)) + "'");
    return v;
}

bool Json::operator==(const Json& o) const {
    bool numeric = (type == Type::Number || type == Type::Bool) && (o.type == Type::Number || o.type == Type::Bool);
    // Bool and Number mix, so true equals 1. The tolerance is 1e-6, scaled by the left value once
    // that exceeds 1: a float's 0.1 is about 1.5e-9 off the double and still equal, and 2000000
    // equals 2000001 because the margin there is 2.
    if (numeric) return std::fabs(number - o.number) <= 1e-6 * std::max(1.0, std::fabs(number));
    if (type != o.type) return false;
    switch (type) {
        case Type::Null: return true;
        case Type::String: return text == o.text;
        case Type::Array: return items == o.items;
        // Pairs compare in stored order, so the same keys added in another order are unequal.
        case Type::Object: return members == o.members;
        default: return false;
    }
}

}  // namespace qb::app
