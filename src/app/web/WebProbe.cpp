#include "app/web/WebProbe.h"

#include <emscripten.h>

#include <string>
#include <string_view>

#include "platform/Widgets.h"
#include "platform/World.h"
#include "state/GameSession.h"
#include "state/PublishedFields.h"

namespace qb::app {
namespace {

struct Watched {
    World* world = nullptr;
    std::string answer;   // kept until the next call, for the page to read
    std::string replay = "{}";
};

Watched& watched() {
    static Watched w;
    return w;
}

bool shown(const Object* o) {
    for (; o; o = o->parent())
        if (o->scale.x == 0 || o->scale.y == 0) return false;
    return true;
}

const char* answer(std::string s) {
    watched().answer = std::move(s);
    return watched().answer.c_str();
}

}  // namespace

void watchFromPage(World& world) { watched().world = &world; }

void reportReplay(std::string json) { watched().replay = std::move(json); }

}  // namespace qb::app

using qb::app::answer;
using qb::app::watched;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qb_scene() {
    return answer(watched().world ? watched().world->sceneName() : std::string());
}

// A replay's progress ("{}" when the page plays no replay), see app/web/WebReplay.h.
EMSCRIPTEN_KEEPALIVE const char* qb_replay() { return watched().replay.c_str(); }

// "x y" in canvas units, or "" when no such button is shown.
EMSCRIPTEN_KEEPALIVE const char* qb_button(const char* name) {
    qb::Button* b = watched().world->findButton(name);
    if (!b || !qb::app::shown(&b->object())) return answer("");
    const qb::Vec2 at = b->object().worldPosition();
    return answer(std::to_string(at.x) + " " + std::to_string(at.y));
}

// "x y" in canvas units of the first live object with that name, or "".
EMSCRIPTEN_KEEPALIVE const char* qb_position(const char* name) {
    qb::Object* o = watched().world->find(name);
    if (!o) return answer("");
    const qb::Vec2 at = o->worldPosition();
    return answer(std::to_string(at.x) + " " + std::to_string(at.y));
}

// The field's value as JSON, or "" for a name that is not published.
EMSCRIPTEN_KEEPALIVE const char* qb_value(const char* name) {
    for (const qb::PublishedField& f : qb::publishedFields())
        if (f.name == std::string_view(name)) return answer(f.get(qb::session(*watched().world)).toJson());
    return answer("");
}
}
