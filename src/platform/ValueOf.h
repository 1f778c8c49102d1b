/*
 * Moves typed fields in and out of one common Value, so that code which knows nothing of a field's
 * type can read, print or set it. Both directions choose their conversion at compile time from the
 * field's type: valueOf also records a matching kind, while assignValue ignores the kind and reads
 * the member that suits the destination.
 */
#pragma once
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Clock.h"

namespace qb {

// A value as the registry, the save store bindings and the script driver see it.
struct Value {
    enum class Kind { Int, Bool, Float, IntArray, BoolArray, FloatArray, DateTime, Count };
    Kind kind = Kind::Int;
    // A double holds a 32-bit int or a float exactly, so those survive a round trip; counts are
    // exact up to 2^53.
    double number = 0;             // Int, Bool (0/1), Float, Count
    std::vector<double> array;     // the array kinds
    DateTime time;                 // DateTime

    static Value ofInt(int v) { return {Kind::Int, double(v), {}, {}}; }
    static Value ofBool(bool v) { return {Kind::Bool, v ? 1.0 : 0.0, {}, {}}; }
    static Value ofFloat(float v) { return {Kind::Float, double(v), {}, {}}; }
    static Value ofCount(size_t n) { return {Kind::Count, double(n), {}, {}}; }
    static Value ofTime(DateTime t) { return {Kind::DateTime, 0, {}, t}; }
    std::string toJson() const;
};

// A field's value as a Value, and a Value written back into a field of the same type.
template <class T>
Value valueOf(const T& f) {
    using K = Value::Kind;
    if constexpr (std::is_same_v<T, int>) return Value::ofInt(f);
    else if constexpr (std::is_same_v<T, bool>) return Value::ofBool(f);
    else if constexpr (std::is_same_v<T, float>) return Value::ofFloat(f);
    else if constexpr (std::is_same_v<T, DateTime>) return Value::ofTime(f);
    else if constexpr (std::is_enum_v<T>) return Value::ofInt(int(f));
    else {
        using E = typename T::value_type;
        // Element types other than int and bool are treated as floats.
        K kind = std::is_same_v<E, int> ? K::IntArray : std::is_same_v<E, bool> ? K::BoolArray : K::FloatArray;
        Value v{kind, 0, {}, {}};
        // Taken by value, since the elements of a std::vector<bool> are temporary proxies and not
        // real bools.
        for (auto x : f) v.array.push_back(double(x));
        return v;
    }
}

template <class T>
void assignValue(T& f, const Value& v) {
    // Rounds to the nearest integer where a plain cast would cut off: 2.9999 becomes 3, and -2.5
    // becomes -3.
    auto toInt = [](double d) { return int(std::llround(d)); };
    if constexpr (std::is_same_v<T, int>) f = toInt(v.number);
    else if constexpr (std::is_same_v<T, bool>) f = v.number != 0;
    else if constexpr (std::is_same_v<T, float>) f = float(v.number);
    else if constexpr (std::is_same_v<T, DateTime>) f = v.time;
    else if constexpr (std::is_enum_v<T>) f = T(toInt(v.number));
    else {
        using E = typename T::value_type;
        // The array replaces the old contents, so an empty one leaves the field empty.
        f.clear();
        for (double d : v.array) {
            if constexpr (std::is_same_v<E, int>) f.push_back(toInt(d));
            else if constexpr (std::is_same_v<E, bool>) f.push_back(d != 0);
            else f.push_back(float(d));
        }
    }
}

}  // namespace qb
