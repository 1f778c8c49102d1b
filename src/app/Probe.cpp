/*
 * Looks up the names a script uses and moves values between the running game and Json. Probe::read
 * tries fixed words, then prefixes such as "pos:", then shared fields, and last splits the name
 * into class and field for readInstanceField. Probe::write reaches only the time scale and shared
 * fields. toJson and toValue convert at the border, with the field's kind deciding the form, and a
 * failure leaves its reason in error.
 */
#include "app/Probe.h"

#include <cfloat>
#include <cstdint>

#include "app/Limits.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::app {

namespace {

// Arrays are held as doubles whatever their kind, so the kind decides whether 1 comes out as true
// or as 1. The default covers the remaining kinds, Count among them, which read as a plain number.
Json toJson(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Bool: return Json::boolean(v.number != 0);
        case Value::Kind::DateTime: return Json::str(formatIso(v.time));
        case Value::Kind::IntArray:
        case Value::Kind::FloatArray:
        case Value::Kind::BoolArray: {
            Json a = Json::array();
            for (double d : v.array)
                a.items.push_back(v.kind == Value::Kind::BoolArray ? Json::boolean(d != 0) : Json::num(d));
            return a;
        }
        default: return Json::num(v.number);
    }
}

// What a number may be to fit the field: Int fields hold a 32-bit int, Float ones a float.
Range rangeOf(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Int:
        case Value::Kind::IntArray: return {double(INT32_MIN), double(INT32_MAX), true};
        case Value::Kind::Float:
        case Value::Kind::FloatArray: return {-FLT_MAX, FLT_MAX};
        default: return {-DBL_MAX, DBL_MAX};
    }
}

std::optional<Value> toValue(const Json& j, Value::Kind kind, std::string_view name, std::string& error) {
    Value v;
    v.kind = kind;
    // Shared by single values and array items. A Bool needs no conversion because Json keeps it as
    // 0 or 1 in number.
    auto scalar = [&](const Json& x) -> std::optional<double> {
        if (x.type != Json::Type::Number && x.type != Json::Type::Bool) {
            error = "expected a number or true/false, got " + x.dump();
            return std::nullopt;
        }
        if (!inRange(x.number, name, rangeOf(kind), error)) return std::nullopt;
        return x.number;
    };
    switch (kind) {
        case Value::Kind::DateTime: {
            auto t = j.type == Json::Type::String ? parseIso(j.text) : std::nullopt;
            if (!t) {
                error = "expected a date-time like \"2030-01-02T03:04:05Z\", got " + j.dump();
                return std::nullopt;
            }
            v.time = *t;
            return v;
        }
        case Value::Kind::IntArray:
        case Value::Kind::BoolArray:
        case Value::Kind::FloatArray:
            if (j.type != Json::Type::Array) {
                error = "expected an array, got " + j.dump();
                return std::nullopt;
            }
            // One bad item fails the whole array. The result is built aside in v, so the game's
            // field has not been touched by then.
            for (const Json& x : j.items) {
                auto d = scalar(x);
                if (!d) return std::nullopt;
                v.array.push_back(*d);
            }
            return v;
        case Value::Kind::Count:
            error = "a list of objects cannot be set";
            return std::nullopt;
        default: {
            auto d = scalar(j);
            if (!d) return std::nullopt;
            v.number = *d;
            return v;
        }
    }
}

Json vec3(Vec3 p) {
    Json a = Json::array();
    for (float c : {p.x, p.y, p.z}) a.items.push_back(Json::num(c));
    return a;
}

// Gives the start of a sound's entry; read() appends the index, so battle sound 3 becomes
// "battlese:3". "endbgm" has no colon because no index follows it.
std::string_view kindName(SoundKind k) {
    switch (k) {
        case SoundKind::UI: return "uise:";
        case SoundKind::Battle: return "battlese:";
        case SoundKind::Music: return "bgm:";
        case SoundKind::EndMusic: return "endbgm";
    }
    return "?";
}

}  // namespace

Json poolSizes() {
    Json o = Json::object();
    for (auto& [pool, size] : PoolSizes::instance().snapshot()) o.add(pool, Json::num(double(size)));
    return o;
}

std::optional<Json> Probe::read(std::string_view name, std::string& error) {
    // substr stops at the end of the name, so a name shorter than the prefix simply fails to
    // match. What is returned is a view into name, not a copy.
    auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
        return name.substr(prefix.size());
    };
    auto named = [&](std::string_view objName) -> Object* {
        Object* o = world_.find(objName);
        if (!o) error = "no live object named '" + std::string(objName) + "'";
        return o;
    };

    if (name == "sounds") {
        Json a = Json::array();
        // Reading uses the calls up: a second read straight after the first gives an empty array,
        // so a script should ask once and check that answer.
        world_.sound().drainCalls([&](const SoundCall& call) {
            std::string s(kindName(call.kind));
            if (call.kind != SoundKind::EndMusic) s += std::to_string(call.index);
            a.items.push_back(Json::str(std::move(s)));
        });
        return a;
    }
    if (name == "services") {
        Json a = Json::array();
        for (std::string& call : world_.services().takeCalls()) a.items.push_back(Json::str(std::move(call)));
        return a;
    }
    if (name == "volumes") {
        // add returns a reference to the temporary object; the result is copied from it before the
        // temporary ends with this statement.
        return Json::object()
            .add("music", Json::num(world_.sound().musicVolume()))
            .add("effect", Json::num(world_.sound().effectVolume()));
    }
    if (name == "pools") return poolSizes();
    if (name == "Time.timeScale") return Json::num(world_.timeScale());
    if (auto tag = after("count:")) return Json::num(double(world_.countTagged(*tag)));
    if (auto n = after("pos:")) {
        Object* o = named(*n);
        // std::optional is spelled out because the two branches of ?: need a common type, which
        // Json and nullopt do not have. named() has already set error for the empty case.
        return o ? std::optional(vec3(o->position)) : std::nullopt;
    }
    if (auto n = after("scale:")) {
        Object* o = named(*n);
        return o ? std::optional(vec3(o->scale)) : std::nullopt;
    }
    if (auto n = after("text:")) {
        Object* o = named(*n);
        if (!o) return std::nullopt;
        if (auto* label = o->get<Label>()) return Json::str(label->text());
        error = "object '" + std::string(*n) + "' has no text label";
        return std::nullopt;
    }
    // Comes before the split at the dot, so a shared field wins over an instance field of the same
    // full name.
    if (const auto* e = SharedFields::instance().find(name)) return toJson(e->get());

    // The last dot splits the name: "A.B.C" means field C of class A.B. A name with no dot, or
    // with nothing before or after it, is unknown.
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        error = "unknown name '" + std::string(name) + "'";
        return std::nullopt;
    }
    return readInstanceField(name.substr(0, dot), name.substr(dot + 1), error);
}

// Walks all components to count those of the class; one ends up as the last match and is used only
// when the count is exactly 1.
std::optional<Json> Probe::readInstanceField(std::string_view cls, std::string_view field, std::string& error) {
    const Component* one = nullptr;
    size_t live = 0;
    world_.forEachComponent([&](const Component& c) {
        if (c.className() == cls) {
            one = &c;
            ++live;
        }
    });
    // Answered before the other checks because it is meaningful for none or several. A class name
    // that matches nothing gives false, not an error, so a misspelt one goes unnoticed.
    if (field == "alive") return Json::boolean(live > 0);
    // Looked up before the count is judged, so a wrong field name is reported as such even while
    // no component of the class is live.
    const auto* get = InstanceFields::instance().find(cls, field);
    if (!get) {
        error = "unknown name '" + std::string(cls) + "." + std::string(field) + "'";
        return std::nullopt;
    }
    if (live != 1) {
        error = live == 0 ? "no live " + std::string(cls) + " to read '" + std::string(field) + "' from"
                          : std::to_string(live) + " live " + std::string(cls) + " components: '" +
                                std::string(field) + "' is ambiguous";
        return std::nullopt;
    }
    return toJson((*get)(*one));
}

bool Probe::write(std::string_view name, const Json& value, std::string& error) {
    if (name == "Time.timeScale") {
        // Stricter than a shared field: true is not taken as 1 here.
        if (value.type != Json::Type::Number) {
            error = "Time.timeScale takes a number";
            return false;
        }
        if (!inRange(value.number, "Time.timeScale", kTimeScale, error)) return false;
        world_.setTimeScale(value.number);
        return true;
    }
    const auto* e = SharedFields::instance().find(name);
    if (!e) {
        error = "unknown shared field '" + std::string(name) + "'";
        return false;
    }
    // A field without a setter can be read but not written.
    if (!e->set) {
        error = "'" + std::string(name) + "' cannot be set";
        return false;
    }
    auto v = toValue(value, e->kind, name, error);
    if (!v) return false;
    // The field may still turn down a value of the right kind and range; the message then shows
    // the literal as the script gave it.
    if (!SharedFields::instance().set(name, *v)) {
        error = "'" + std::string(name) + "' does not take " + value.dump();
        return false;
    }
    return true;
}

}  // namespace qb::app
