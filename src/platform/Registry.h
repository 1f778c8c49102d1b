#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Clock.h"

namespace qb {

class Component;

// A value as the registry, the save store bindings and the script driver see it.
struct Value {
    enum class Kind { Int, Bool, Float, IntArray, BoolArray, FloatArray, DateTime, Count };
    Kind kind = Kind::Int;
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

// Every shared (static) field of the game by its "Class.field" name, with its start value.
class SharedFields {
public:
    struct Entry {
        std::string name;
        Value::Kind kind;
        std::function<Value()> get;
        std::function<void(const Value&)> set;   // empty for read-only entries (lists)
        Value start;
    };

    static SharedFields& instance();

    void add(std::string name, int& f) { addTyped(std::move(name), f); }
    void add(std::string name, bool& f) { addTyped(std::move(name), f); }
    void add(std::string name, float& f) { addTyped(std::move(name), f); }
    void add(std::string name, std::vector<int>& f) { addTyped(std::move(name), f); }
    void add(std::string name, std::vector<bool>& f) { addTyped(std::move(name), f); }
    void add(std::string name, std::vector<float>& f) { addTyped(std::move(name), f); }
    void add(std::string name, DateTime& f) { addTyped(std::move(name), f); }
    template <class E>
        requires std::is_enum_v<E>
    void add(std::string name, E& f) {
        addEntry({std::move(name), Value::Kind::Int, [&f] { return Value::ofInt(int(f)); },
                  [&f](const Value& v) { f = E(int(v.number)); }, {}});
    }
    // A list of objects or components: read as its length, reset by clearing.
    template <class List>
    void addList(std::string name, List& list) {
        if (addEntry({std::move(name), Value::Kind::Count, [&list] { return Value::ofCount(list.size()); },
                      {}, {}}))
            clearers_.push_back([&list] { list.clear(); });
    }
    // An instance pointer ("instance" fields): read as 1 when it refers to a live component.
    void addFlag(std::string name, std::function<bool()> get);

    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool set(std::string_view name, const Value& v);   // false: unknown or read-only
    void resetAll();                                   // every field back to its start value

private:
    template <class T>
    void addTyped(std::string name, T& f);
    bool addEntry(Entry e);   // false: the name was known (its entry is replaced)
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> clearers_;
};

// Instance fields of components, read by the driver as "Class.field" of the one live component.
class InstanceFields {
public:
    using Getter = std::function<Value(const Component&)>;
    static InstanceFields& instance();

    template <class C, class F>
    void add(std::string_view field, F C::*member) {
        add(C::kClassName, field, [member](const Component& c) {
            return toValue(static_cast<const C&>(c).*member);
        });
    }
    void add(std::string_view className, std::string_view field, Getter get);
    const Getter* find(std::string_view className, std::string_view field) const;

    static Value toValue(int v) { return Value::ofInt(v); }
    static Value toValue(bool v) { return Value::ofBool(v); }
    static Value toValue(float v) { return Value::ofFloat(v); }
    static Value toValue(const std::vector<int>& v) {
        Value r{Value::Kind::IntArray, 0, {}, {}};
        for (int x : v) r.array.push_back(x);
        return r;
    }
    template <class E>
        requires std::is_enum_v<E>
    static Value toValue(E v) { return Value::ofInt(int(v)); }
    template <class L>
        requires requires(const L& l) { l.size(); }
    static Value toValue(const L& l) { return Value::ofCount(l.size()); }

private:
    struct Entry { std::string className, field; Getter get; };
    std::vector<Entry> entries_;
};

}  // namespace qb
