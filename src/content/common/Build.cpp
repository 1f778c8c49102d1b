/*
 * Supplies the small builders the scenes are put together from. Some add a component to an object
 * they are given, as for pictures and panels; the others create a child, set its local position
 * and add the component there. They return what they made, mostly so that callers can keep a
 * reference or adjust it.
 */
#include "content/common/Build.h"

#include <cstdio>

#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {

Picture& addPicture(World& w, Object& o, std::string_view sprite, Vec2 size) {
    auto& p = o.add<Picture>();
    p.sprite = w.sprites().find(sprite);
    // A missing sprite is only reported; the component is still added and returned. The length is
    // passed along because a string_view need not end in a null character.
    if (!p.sprite.valid()) std::fprintf(stderr, "missing picture \"%.*s\"\n", int(sprite.size()), sprite.data());
    // Only the width decides: a size with x of 0 or less takes the sprite's natural size, even if
    // y is set.
    p.size = size.x > 0 ? size : Vec2{p.sprite.width, p.sprite.height};
    return p;
}

Panel& addPanel(Object& o, Vec2 size, Color color) {
    auto& p = o.add<Panel>();
    p.size = size;
    p.color = color;
    return p;
}

Label& addLabel(World& w, Object& parent, std::string_view name, std::string_view text, Vec2 position,
                float fontSize, Color color) {
    Object& o = w.create(name, &parent);
    o.position = {position.x, position.y, 0};
    auto& l = o.add<Label>();
    l.fontSize = fontSize;
    l.color = color;
    l.setText(text);
    return l;
}

// The horizontal bars include the corners and the vertical ones fit between them, so nothing
// overlaps and a translucent colour stays even. A 100 by 60 box with thickness 10 gets bars of 120
// by 10 at y = 35 and -35, and bars of 10 by 60 at x = 55 and -55.
void addOutline(World& w, Object& parent, std::string_view name, Vec2 center, Vec2 size, float thickness,
                Color color) {
    const Vec2 half{(size.x + thickness) / 2, (size.y + thickness) / 2};
    const struct {
        Vec2 at, size;
    } bars[] = {{{0, half.y}, {size.x + 2 * thickness, thickness}},
                {{0, -half.y}, {size.x + 2 * thickness, thickness}},
                {{-half.x, 0}, {thickness, size.y}},
                {{half.x, 0}, {thickness, size.y}}};
    for (const auto& bar : bars) {
        Object& o = w.create(name, &parent);
        o.position = {center.x + bar.at.x, center.y + bar.at.y, 0};
        addPanel(o, bar.size, color);
    }
}

Object& addButton(World& w, Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  InplaceFunction<void()> onClick) {
    Object& o = w.create(name, &parent);
    o.position = {position.x, position.y, 0};
    auto& b = o.add<Button>();
    b.name = std::string(name);
    b.size = size;
    b.onClick = std::move(onClick);
    return o;
}

void addTexts(World& w, std::span<const Text> texts) {
    for (const Text& t : texts) w.text().add(t.key, t.japanese, t.english);
}

Slider& addSlider(World& w, Object& parent, std::string_view name, Vec2 position, InplaceFunction<void()> onChanged) {
    constexpr Vec2 kSize{560, 36};
    constexpr Vec2 kKnobSize{72, 72};   // "slider_knob" a little larger than natural: a thumb's target
    Object& o = w.create(name, &parent);
    o.position = {position.x, position.y, 0};
    // The track is larger than the slider's own bar by 12 units at each end and 6 above and below,
    // 584 by 48 in all.
    addPicture(w, o, "slider_track", {kSize.x + 24, kSize.y + 12});
    auto& s = o.add<Slider>();
    s.name = name;
    s.size = kSize;
    s.back = Color::rgb(0x0c0a1c, 220);
    s.fill = Color::rgb(0xf0c060);
    s.knob = w.sprites().find("slider_knob");
    s.knobSize = kKnobSize;
    s.onValueChanged = std::move(onChanged);
    return s;
}

}  // namespace qb::content
