/*
 * Registers templates for objects that the battle run shows for a moment, so registerFlowTemplates
 * has to run before their paths are looked up. Each builder makes a new object under the parent it
 * is handed and returns its root.
 */
#include "content/battle/FlowTemplates.h"

#include "content/common/Build.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {
namespace {

constexpr Color kDirectionColour = Color::rgb(0xfff4c0);

constexpr float kDirectionSize = 180;

}  // namespace

void registerFlowTemplates(World& w) {
    // Grows from nothing: the start sequence tweens it in.
    w.registerTemplate(kDirectionPath, [](World& w, Object* parent) -> Object& {
        Object& o = w.create("DirectionObj", parent);
        o.scale = {0, 0, 0};
        // Only size and colour are set here; the words are left to whoever shows the label.
        auto& l = o.add<Label>();
        l.fontSize = kDirectionSize;
        l.color = kDirectionColour;
        return o;
    });
    w.registerTemplate(kLvUpPath, [](World& w, Object* parent) -> Object& {
        Object& o = w.create("LvUPPoP", parent);
        addPicture(w, o, "levelup_plate");
        return o;
    });
    w.registerTemplate(kBossWarningPath, [](World& w, Object* parent) -> Object& {
        Object& o = w.create("BossDirection", parent);
        addPicture(w, o, "warning_plate");
        return o;
    });
}

}  // namespace qb::content
