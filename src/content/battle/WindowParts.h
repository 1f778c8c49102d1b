#pragma once
#include <string>
#include <string_view>

#include "platform/Function.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {
class World;
}

// Pieces shared by the pause and result windows' builders.
namespace qb::content::pause_result {

constexpr Color kHeading = Color::rgb(0xf0c060);
constexpr Color kText = Color::rgb(0xfff1c9);
constexpr Color kCaption = Color::rgb(0x2a1606);
constexpr float kHeadingSize = 110, kTextSize = 64, kCaptionSize = 60;
constexpr Vec2 kRectButton{384, 120};    // "button_rect" at its natural size
constexpr Vec2 kSmallButton{216, 96};    // "button_small"

// A button handler that reaches its component only while it lives.
template <class C>
InplaceFunction<void()> handler(C& c, void (C::*f)()) {
    return [r = Ref<C>(c), f] {
        if (C* p = r.get()) (p->*f)();
    };
}

// The text of `key` in the player's language.
const std::string& text(World& w, std::string_view key);

// A named button showing `sprite` at the button's size, with a caption.
Object& addCaptionButton(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view sprite,
                         Vec2 size, std::string_view caption, InplaceFunction<void()> onClick);

// A window frame: an object named `name` with the frame picture at `size`.
Object& addWindow(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view frame,
                  Vec2 size);

Object& buildPauseWindow(World& w, Object& layer);    // PauseResultPause.cpp
Object& buildResultWindow(World& w, Object& layer);   // PauseResultResult.cpp

}  // namespace qb::content::pause_result
