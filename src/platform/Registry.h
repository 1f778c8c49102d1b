#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Clock.h"
#include "platform/ValueOf.h"

namespace qb {

class Component;


// Every shared field of the game by its "Class.field" name, with its start value. The entries
// read and write wherever the game keeps the field; this registry only knows the names.
class SharedFields {
public:
    struct Entry {
        std::string name;
        Value::Kind kind;
        std::function<Value()> get;
        std::function<void(const Value&)> set;   // empty for read-only entries (lists, flags)
        Value start;
        std::function<void()> clear;             // lists: emptied by a reset
    };

    static SharedFields& instance();

    void add(Entry e);   // the same name again replaces the entry
    // A list of objects or components: read as its length, reset by clearing.
    void addList(std::string name, std::function<size_t()> size, std::function<void()> clear);
    // An instance pointer ("instance" fields): read as 1 when it refers to a live component.
    void addFlag(std::string name, std::function<bool()> get);

    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool set(std::string_view name, const Value& v);   // false: unknown or read-only
    void resetAll();                                   // every field back to its start value

private:
    std::vector<Entry> entries_;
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
