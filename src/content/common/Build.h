#pragma once
#include <span>
#include <string_view>

#include "platform/Function.h"
#include "platform/Math.h"

namespace qb {
class World;
class Object;
class Picture;
class Label;
class Panel;
class Slider;
}

namespace qb::content {

// Small builders shared by the scenes. Sizes are canvas units; positions are local.
Picture& addPicture(World& w, Object& o, std::string_view sprite, Vec2 size = {});   // {} = natural size
Panel& addPanel(Object& o, Vec2 size, Color color);
// A child object holding a label.
Label& addLabel(World& w, Object& parent, std::string_view name, std::string_view text, Vec2 position,
                float fontSize, Color color = Color::rgb(0xffffff));
// A child object holding a named button of `size` at `position`.
Object& addButton(World& w, Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  InplaceFunction<void()> onClick);

// A text of the game in both languages, under the key labels are given.
struct Text {
    const char* key;
    const char* japanese;
    const char* english;
};
void addTexts(World& w, std::span<const Text> texts);

// A 0..1 slider on its track picture, with the game's fill and knob, named `name` for scripts.
Slider& addSlider(World& w, Object& parent, std::string_view name, Vec2 position, InplaceFunction<void()> onChanged);

// A frame of four bars around a `size` box centred at `center` (the chosen one of a row).
void addOutline(World& w, Object& parent, std::string_view name, Vec2 center, Vec2 size, float thickness,
                Color color);

// The program-wide objects every scene may start with (cover, music, effects, leaderboard); a
// second copy removes itself, so each scene can build them.
void buildPersistentServices(World& w);

}  // namespace qb::content
