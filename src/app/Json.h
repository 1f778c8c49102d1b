#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::app {

// The small JSON the driver reads (script literals) and writes (dump lines, the summary).
struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    double number = 0;   // Bool as 0/1
    std::string text;
    std::vector<Json> items;                             // Array
    std::vector<std::pair<std::string, Json>> members;   // Object, in insertion order

    static Json boolean(bool b) { Json j; j.type = Type::Bool; j.number = b; return j; }
    static Json num(double n) { Json j; j.type = Type::Number; j.number = n; return j; }
    static Json str(std::string s) { Json j; j.type = Type::String; j.text = std::move(s); return j; }
    static Json array() { Json j; j.type = Type::Array; return j; }
    static Json object() { Json j; j.type = Type::Object; return j; }
    Json& add(std::string key, Json v) { members.emplace_back(std::move(key), std::move(v)); return *this; }

    std::string dump() const;
    // One literal: a number, true/false, null, a "string" or an array of literals. The whole
    // text must be the literal; on failure `error` says why.
    static std::optional<Json> parse(std::string_view text, std::string& error);

    // Equality as a script means it: numbers compare as numbers, arrays item by item.
    bool operator==(const Json& o) const;
};

}  // namespace qb::app
