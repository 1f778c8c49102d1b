#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::testing {

// A component whose hooks are set by the test, recording the order in which the runtime calls them.
class Hooks : public Component {
public:
    QB_COMPONENT(Hooks)
    std::function<void(Hooks&)> onAwake, onStart, onUpdate, onFixed, onDestroyed;
    std::function<void(Hooks&, Object&)> onHit;
    std::vector<std::string>* log = nullptr;

    void awake() override { call("awake", onAwake); }
    void start() override { call("start", onStart); }
    void update() override { call("update", onUpdate); }
    void fixedUpdate() override { call("fixed", onFixed); }
    void onDestroy() override { call("destroy", onDestroyed); }
    void onTrigger(Object& other) override {
        if (log) log->push_back("hit " + other.name());
        if (onHit) onHit(*this, other);
    }

private:
    void call(const char* what, const std::function<void(Hooks&)>& f) {
        if (log) log->push_back(what);
        if (f) f(*this);
    }
};

// A named 200 x 100 button centred at `at`, as the screens under test place theirs.
inline Button& addButton(World& w, const char* name, Vec2 at, Object* parent = nullptr) {
    Object& o = w.create(name, parent);
    o.position = {at.x, at.y};
    Button& b = o.add<Button>();
    b.name = name;
    b.size = {200, 100};
    return b;
}

inline void runFrames(World& w, int frames, double fps = 30) {
    for (int i = 0; i < frames; ++i) w.frame(1.0 / fps);
}

}  // namespace qb::testing
