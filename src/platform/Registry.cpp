/*
 * Keeps two tables searched by name, one of shared values and one of getters that read a
 * component, and turns a Value into JSON text. Entries hold callbacks, so reading or setting goes
 * to wherever the value lives and nothing is cached here. Adding a name again overwrites its entry
 * in place, which keeps names unique and the order that of first registration. A pointer from
 * either find holds only until the next add, which may move the entries.
 */
#include "platform/Registry.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qb {

namespace {

bool isScalar(Value::Kind k) {
    return k == Value::Kind::Int || k == Value::Kind::Bool || k == Value::Kind::Float ||
           k == Value::Kind::Count;
}

bool isArray(Value::Kind k) {
    return k == Value::Kind::IntArray || k == Value::Kind::BoolArray || k == Value::Kind::FloatArray;
}

// Scalars convert among themselves and arrays among themselves, so a script's "2" sets a float
// field; a scalar never lands in an array field or a date-time.
bool compatible(Value::Kind field, Value::Kind given) {
    if (isScalar(field)) return isScalar(given);
    if (isArray(field)) return isArray(given);
    return field == given;
}

// Shortest text that reads back as the same float, not the float widened to double. libc++ 14
// (the browser build's) has no floating-point to_chars: there the shortest %g that reads back.
std::to_chars_result shortestFloat(char* first, char* last, float f) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, f);
#else
    // Nine significant digits tell any two floats apart, so the loop ends on text that reads back.
    // 0.1f stops at one digit, while a third needs eight: 0.33333334.
    int n = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        n = std::snprintf(first, size_t(last - first), "%.*g", digits, double(f));
        if (std::strtof(first, nullptr) == f) break;
    }
    return {first + n, std::errc{}};
#endif
}

void appendNumber(std::string& out, Value::Kind kind, double d) {
    char buf[32];
    std::to_chars_result r{};
    if (kind == Value::Kind::Float || kind == Value::Kind::FloatArray) {
        // JSON has no NaN or infinity.
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        r = shortestFloat(buf, buf + sizeof buf, float(d));
    } else if (kind == Value::Kind::Bool || kind == Value::Kind::BoolArray) {
        out += d != 0 ? "true" : "false";
        return;
    } else {
        // Int and Count numbers are held as doubles and rounded here, halves away from zero, so
        // 2.5 prints as 3.
        r = std::to_chars(buf, buf + sizeof buf, std::llround(d));
    }
    out.append(buf, r.ptr);
}

}  // namespace

std::string Value::toJson() const {
    std::string out;
    switch (kind) {
        case Kind::DateTime:
            out = '"' + formatIso(time) + '"';
            break;
        case Kind::IntArray:
        case Kind::BoolArray:
        case Kind::FloatArray:
            out = "[";
            for (size_t i = 0; i < array.size(); ++i) {
                // The separator goes before every element but the first, so an empty array gives
                // [] with no special case.
                if (i) out += ", ";
                appendNumber(out, kind, array[i]);
            }
            out += ']';
            break;
        default:
            appendNumber(out, kind, number);
    }
    return out;
}

SharedFields& SharedFields::instance() {
    static SharedFields fields;
    return fields;
}

void SharedFields::add(Entry e) {
    for (Entry& old : entries_)
        if (old.name == e.name) {
            old = std::move(e);
            return;
        }
    entries_.push_back(std::move(e));
}

void SharedFields::addList(std::string name, std::function<size_t()> size, std::function<void()> clear) {
    // The setter stays empty, which makes set() refuse a list; resetAll empties it through clear
    // instead.
    add({std::move(name), Value::Kind::Count, [size = std::move(size)] { return Value::ofCount(size()); }, {},
         {}, std::move(clear)});
}

void SharedFields::addFlag(std::string name, std::function<bool()> get) {
    add({std::move(name), Value::Kind::Bool, [get = std::move(get)] { return Value::ofBool(get()); }, {},
         Value::ofBool(false), {}});
}

const SharedFields::Entry* SharedFields::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SharedFields::set(std::string_view name, const Value& v) {
    const Entry* e = find(name);
    if (!e || !e->set || !compatible(e->kind, v.kind)) return false;
    // The value is passed on unconverted: an Int 2 can reach the setter of a Float field, so
    // setters must accept any kind that compatible() lets through.
    e->set(v);
    return true;
}

void SharedFields::resetAll() {
    // Runs in registration order, setter before clear. These callbacks must not add entries, since
    // growing the vector would invalidate this loop.
    for (const Entry& e : entries_) {
        if (e.set) e.set(e.start);
        if (e.clear) e.clear();
    }
}

InstanceFields& InstanceFields::instance() {
    static InstanceFields fields;
    return fields;
}

void InstanceFields::add(std::string_view className, std::string_view field, Getter get) {
    for (Entry& e : entries_)
        if (e.className == className && e.field == field) {
            e.get = std::move(get);
            return;
        }
    entries_.push_back({std::string(className), std::string(field), std::move(get)});
}

const InstanceFields::Getter* InstanceFields::find(std::string_view className, std::string_view field) const {
    for (const Entry& e : entries_)
        if (e.className == className && e.field == field) return &e.get;
    return nullptr;
}

}  // namespace qb
