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

    // Declared here and defaulted where Json is complete: some compilers (clang with GCC's
    // library) otherwise ask whether a pair holding a Json is default-constructible too early.
    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json boolean(bool b);
    static Json num(double n);
    static Json str(std::string s);
    static Json array();
    static Json object();
    Json& add(std::string key, Json v);

    std::string dump() const;
    // One literal: a number, true/false, null, a "string" or an array of literals, nested at most
    // kMaxDepth arrays deep. The whole text must be the literal; on failure `error` says why.
    static constexpr int kMaxDepth = 64;
    static std::optional<Json> parse(std::string_view text, std::string& error);

    // Equality as a script means it: numbers compare as numbers, arrays item by item.
    bool operator==(const Json& o) const;
};

inline Json::Json() = default;
inline Json::Json(const Json&) = default;
inline Json::Json(Json&&) noexcept = default;
inline Json& Json::operator=(const Json&) = default;
inline Json& Json::operator=(Json&&) noexcept = default;
inline Json::~Json() = default;

inline Json Json::boolean(bool b) { Json j; j.type = Type::Bool; j.number = b; return j; }
inline Json Json::num(double n) { Json j; j.type = Type::Number; j.number = n; return j; }
inline Json Json::str(std::string s) { Json j; j.type = Type::String; j.text = std::move(s); return j; }
inline Json Json::array() { Json j; j.type = Type::Array; return j; }
inline Json Json::object() { Json j; j.type = Type::Object; return j; }
inline Json& Json::add(std::string key, Json v) { members.emplace_back(std::move(key), std::move(v)); return *this; }

}  // namespace qb::app
