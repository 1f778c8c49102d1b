#pragma once
#include <string>
#include <string_view>

#include "content/common/Build.h"
#include "platform/Function.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {
class World;
class Label;
class HomeManager;
}

// Pieces shared by the home screen's windows.
namespace qb::content::home {

constexpr Color kHeading = Color::rgb(0xf0c060);
constexpr Color kText = Color::rgb(0xfff1c9);
constexpr Color kDim = Color::rgb(0xa8a0c0);
constexpr Color kCaption = Color::rgb(0x2a1606);
constexpr float kHeadingSize = 84, kTextSize = 52, kSmallSize = 40, kCaptionSize = 48;
constexpr Vec2 kWindowSize{1140, 1300};   // every tab's window, centred in the window area

// A button handler that reaches its component only while it lives.
template <class C, class... A, class... B>
InplaceFunction<void()> handler(C& c, void (C::*f)(A...), B... args) {
    return [r = Ref<C>(c), f, args...] {
        if (C* p = r.get()) (p->*f)(args...);
    };
}

std::string indexed(std::string_view name, int i);   // "Name(i)"

// A label that follows the player's language: the text of `key`.
Label& addText(World& w, Object& parent, std::string_view name, std::string_view key, Vec2 position, float size,
               Color color = kText);
// A named button that moves a little right and down while it is held (every button of the home
// screen that does something does).
Object& addPushButton(World& w, Object& parent, std::string_view name, Vec2 position, Vec2 size,
                      InplaceFunction<void()> onClick);
// A named push button showing `sprite` with a caption in the player's language (an empty key: none).
Object& addKeyButton(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view sprite,
                     Vec2 size, std::string_view key, InplaceFunction<void()> onClick, float captionSize = kCaptionSize);
// A small icon picture beside a figure.
Object& addIcon(World& w, Object& parent, std::string_view sprite, Vec2 position, float size);
// Hero `hero`'s portrait, `size` square, in the costume the hero wears.
Object& addWornPortrait(World& w, Object& parent, std::string_view name, int hero, Vec2 position, float size);
// A window frame with its heading.
Object& addFramedWindow(World& w, Object& parent, std::string_view name, std::string_view headingKey,
                        Vec2 size = kWindowSize);

void registerHomeTexts(World& w);   // HomeTexts.cpp

// The tab windows, each under `area` (WindowParts.cpp and one file each).
Object& buildStageWindow(World& w, Object& area, HomeManager& home);
Object& buildStatusWindow(World& w, Object& area);
Object& buildCostumeWindow(World& w, Object& area, Object& heroes0, Object& heroes1);
Object& buildMissionWindow(World& w, Object& area, Object& badgeParent);
Object& buildShopWindow(World& w, Object& area);
Object& buildOptionsWindow(World& w, Object& area);
// The away reward's button on the screen and its two windows over everything.
void buildAwayReward(World& w, Object& canvas, Vec2 buttonAt);

}  // namespace qb::content::home
