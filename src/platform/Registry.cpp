#include "platform/Registry.h"

#include <charconv>
#include <cmath>

namespace qb {

namespace {

int toInt(double d) { return int(std::llround(d)); }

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

void appendNumber(std::string& out, Value::Kind kind, double d) {
    char buf[32];
    std::to_chars_result r{};
    if (kind == Value::Kind::Float || kind == Value::Kind::FloatArray) {
        // JSON has no NaN or infinity.
        if (!std::isfinite(d)) {
            out += "null";
            return;
        }
        // Shortest text that reads back as the same float, not the float widened to double.
        r = std::to_chars(buf, buf + sizeof buf, float(d));
    } else if (kind == Value::Kind::Bool || kind == Value::Kind::BoolArray) {
        out += d != 0 ? "true" : "false";
        return;
    } else {
        r = std::to_chars(buf, buf + sizeof buf, std::llround(d));
    }
    out.append(buf, r.ptr);
}

template <class T>
Value toValue(const T& f) {
    using K = Value::Kind;
    if constexpr (std::is_same_v<T, int>) return Value::ofInt(f);
    else if constexpr (std::is_same_v<T, bool>) return Value::ofBool(f);
    else if constexpr (std::is_same_v<T, float>) return Value::ofFloat(f);
    else if constexpr (std::is_same_v<T, DateTime>) return Value::ofTime(f);
    else {
        using E = typename T::value_type;
        K kind = std::is_same_v<E, int> ? K::IntArray : std::is_same_v<E, bool> ? K::BoolArray : K::FloatArray;
        Value v{kind, 0, {}, {}};
        for (auto x : f) v.array.push_back(double(x));
        return v;
    }
}

template <class T>
void assign(T& f, const Value& v) {
    if constexpr (std::is_same_v<T, int>) f = toInt(v.number);
    else if constexpr (std::is_same_v<T, bool>) f = v.number != 0;
    else if constexpr (std::is_same_v<T, float>) f = float(v.number);
    else if constexpr (std::is_same_v<T, DateTime>) f = v.time;
    else {
        using E = typename T::value_type;
        f.clear();
        for (double d : v.array) {
            if constexpr (std::is_same_v<E, int>) f.push_back(toInt(d));
            else if constexpr (std::is_same_v<E, bool>) f.push_back(d != 0);
            else f.push_back(float(d));
        }
    }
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

template <class T>
void SharedFields::addTyped(std::string name, T& f) {
    addEntry({std::move(name), toValue(f).kind, [&f] { return toValue(f); },
              [&f](const Value& v) { assign(f, v); }, {}});
}

template void SharedFields::addTyped(std::string, int&);
template void SharedFields::addTyped(std::string, bool&);
template void SharedFields::addTyped(std::string, float&);
template void SharedFields::addTyped(std::string, std::vector<int>&);
template void SharedFields::addTyped(std::string, std::vector<bool>&);
template void SharedFields::addTyped(std::string, std::vector<float>&);
template void SharedFields::addTyped(std::string, DateTime&);

bool SharedFields::addEntry(Entry e) {
    // The start value is what the field holds when it is first registered, before anything
    // loads: registering it again later (a second world, a reloaded scene) must not make the
    // loaded or played values its new start.
    if (e.set && e.kind != Value::Kind::Count) e.start = e.get();
    for (Entry& old : entries_)
        if (old.name == e.name) {
            Value start = std::move(old.start);
            old = std::move(e);
            old.start = std::move(start);
            return false;
        }
    entries_.push_back(std::move(e));
    return true;
}

void SharedFields::addFlag(std::string name, std::function<bool()> get) {
    addEntry({std::move(name), Value::Kind::Bool, [get = std::move(get)] { return Value::ofBool(get()); },
              {}, Value::ofBool(false)});
}

const SharedFields::Entry* SharedFields::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SharedFields::set(std::string_view name, const Value& v) {
    const Entry* e = find(name);
    if (!e || !e->set || !compatible(e->kind, v.kind)) return false;
    e->set(v);
    return true;
}

void SharedFields::resetAll() {
    for (const Entry& e : entries_)
        if (e.set) e.set(e.start);
    for (auto& clear : clearers_) clear();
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
