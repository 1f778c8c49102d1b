#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Function.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Sprites.h"

namespace qb {

class Drawable : public Component {
public:
    Drawable() { draws_ = true; }
    virtual void draw(Renderer& r) const = 0;
};

// A sprite drawn at `size` (its natural size unless set otherwise), centred on the object.
class Picture : public Drawable {
public:
    QB_COMPONENT(Picture)
    Sprite sprite;
    Vec2 size;
    Color tint;
    void setSprite(Sprite s) { sprite = s; }
    void setNativeSize() { size = {sprite.width, sprite.height}; }
    void show(Sprite s) { sprite = s; setNativeSize(); }
    void draw(Renderer& r) const override;
};

// A solid rectangle (backgrounds, dimmers, panels).
class Panel : public Drawable {
public:
    QB_COMPONENT(Panel)
    Vec2 size;
    Color color;
    void draw(Renderer& r) const override;
};

// Text with <color=#rrggbb>...</color> markup.
class Label : public Drawable {
public:
    QB_COMPONENT(Label)
    float fontSize = 48;
    Color color;
    Align align = Align::Center;
    float boxWidth = 0;

    const std::string& text() const { return text_; }
    void setText(std::string_view t);
    void setNumber(long long n);   // plain decimal, no separators
    void draw(Renderer& r) const override;

private:
    std::string text_;
    uint32_t version_ = 0;
    // The backend's texture key: one per label ever made, so a label built where a destroyed
    // one lived (recycled memory) never shows the old one's texture.
    uint64_t cacheKey_ = nextCacheKey();
    static uint64_t nextCacheKey();
};

// A horizontal bar: value out of maxValue, filled from the left.
class Gauge : public Drawable {
public:
    QB_COMPONENT(Gauge)
    float value = 0, maxValue = 1;
    Vec2 size{200, 20};
    Color back = Color::rgb(0x202030, 200), fill = Color::rgb(0x40e060);
    float fraction() const;
    void draw(Renderer& r) const override;
};

// A cover over a button: fillAmount 1 = fully covered, 0 = clear; drawn from the top down.
// With a shape (the button's own picture) the cover takes its outline instead of a rectangle.
class FillMask : public Drawable {
public:
    QB_COMPONENT(FillMask)
    float fillAmount = 0;
    Vec2 size{100, 100};
    Color color = Color::rgb(0x000000, 150);
    Sprite shape;
    void draw(Renderer& r) const override;
};

// A pressable rectangle with a stable name ("Class.Handler"). The handler runs when a press
// that began on the button ends on it; a press on a button still reaches drags elsewhere.
class Button : public Component {
public:
    QB_COMPONENT(Button)
    std::string name;
    Vec2 size{200, 100};
    InplaceFunction<void()> onClick;
    // The pointer went down on the button, and came up again wherever it went meanwhile (before
    // onClick). A button with onPress shows its press itself: it is not drawn sunk and darkened.
    InplaceFunction<void()> onPress, onRelease;
    uint32_t shortcuts = 0;   // bit(Action)s that press it as a tap would, while it is shown and on top
    bool modal = false;       // a backdrop: shortcuts reach only the buttons drawn above it
    bool contains(Vec2 worldPoint) const;
    Button& answer(Action a) { shortcuts |= bit(a); return *this; }
};

// A 0..1 slider: pressing or dragging on it sets the value from the pointer's x.
class Slider : public Gauge {
public:
    QB_COMPONENT(Slider)
    std::string name;
    InplaceFunction<void()> onValueChanged;
    Sprite knob;     // drawn at the value's point when valid
    Vec2 knobSize;
    void setValue(float v, bool notify = true);
    void draw(Renderer& r) const override;
    float valueAt(Vec2 worldPoint) const;
    Vec2 pointFor(float v) const;   // canvas point that selects value v
    bool contains(Vec2 worldPoint) const;
};

// Markup spans of a label's text.
struct TextSpan {
    std::string_view text;
    Color color;
};
void parseMarkup(std::string_view text, Color base, std::vector<TextSpan>& out);

}  // namespace qb
