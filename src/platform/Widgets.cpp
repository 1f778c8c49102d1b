/*
 * Draws the basic widgets, tests them against pointer positions and splits label markup into
 * coloured spans. Drawing goes through placeOf, which turns an object's local size and offset into
 * a world placement for the renderer; hit tests go the other way and bring the pointer into local
 * space, so rotation and scale are covered by both. Labels also hand over a cache key and a
 * version, from which a text picture can be recognized as still valid.
 */
#include "platform/Widgets.h"

#include <algorithm>
#include <cstdio>

namespace qb {
namespace {

Placement placeOf(const Object& o, Vec2 size, Vec2 offset = {}) {
    Vec2 s = o.worldScale();
    Placement p;
    p.center = o.toWorld(offset);
    p.size = {std::abs(size.x * s.x), std::abs(size.y * s.y)};
    p.rotation = o.worldRotation();
    // Mirroring counts by parity: a negative x scale and the object's own mirror cancel out, and
    // each mirrored ancestor turns the result over once more. The size above is made positive
    // because the flip carries the sign.
    bool flip = (s.x < 0) != o.mirror;
    for (const Object* q = o.parent(); q; q = q->parent()) flip = flip != q->mirror;
    p.flipX = flip;
    return p;
}

uint32_t mix(uint32_t h, uint32_t v) {
    h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

uint64_t Label::nextCacheKey() {
    // Counting starts at 1, because TextCache treats key 0 as never kept.
    static uint64_t n = 0;
    return ++n;
}

void Picture::draw(Renderer& r) const {
    if (!sprite.valid() || tint.a == 0) return;
    r.drawSprite(sprite.id, placeOf(object(), size), tint);
}

void Panel::draw(Renderer& r) const {
    if (color.a == 0) return;
    r.fillRect(placeOf(object(), size), color);
}

void Label::setText(std::string_view t) {
    // The same text keeps its version, so setting it each frame does not cause the label to be
    // rasterized again.
    if (t == text_) return;
    text_.assign(t);
    ++version_;
}

void Label::setNumber(long long n) {
    // The longest 64-bit value, -9223372036854775808, needs 20 characters and the terminator.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", n);
    setText(buf);
}

void Label::draw(Renderer& r) const {
    if (text_.empty()) return;
    TextDraw t;
    t.text = text_;
    t.fontSize = fontSize * std::abs(object().worldScale().y);
    t.color = color;
    t.align = align;
    t.place = placeOf(object(), {boxWidth, fontSize});
    t.cacheKey = cacheKey_;
    uint32_t style = uint32_t(color.r) << 24 | uint32_t(color.g) << 16 | uint32_t(color.b) << 8 | color.a;
    // The version covers what changes the pixels: text, size, colour and alignment. Size counts in
    // sixteenths, so 48.03 and 48.05 both give 768 and share a picture, while 48.0625 gives 769.
    t.version = mix(mix(mix(version_, uint32_t(t.fontSize * 16)), style), uint32_t(align));
    r.drawText(t);
}

float Gauge::fraction() const {
    if (maxValue <= 0) return 0;
    return std::clamp(value / maxValue, 0.0f, 1.0f);
}

void Gauge::draw(Renderer& r) const {
    r.fillRect(placeOf(object(), size), back);
    float f = fraction();
    if (f <= 0) return;
    // The offset keeps the left edge in place: with a width of 200 and a fraction of 0.25, the
    // fill is 50 wide and centred at -75, so it runs from -100 to -50.
    r.fillRect(placeOf(object(), {size.x * f, size.y}, {-size.x * (1 - f) / 2, 0}), fill);
}

void FillMask::draw(Renderer& r) const {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    // The cover hangs from the top edge: with a height of 100 and a fill of 0.4, it is 40 high and
    // centred at +30, so it spans 10 to 50.
    Placement p = placeOf(object(), {size.x, size.y * f}, {0, size.y * (1 - f) / 2});
    if (!shape.valid()) return r.fillRect(p, color);
    p.keepTop = f;
    r.drawSprite(shape.id, p, color);
}

bool Button::contains(Vec2 w) const {
    Vec2 s = object().worldScale();
    // An object scaled to zero is hidden and has no usable inverse for toLocal.
    if (s.x == 0 || s.y == 0) return false;
    Vec2 l = object().toLocal(w);
    return std::abs(l.x) <= size.x / 2 && std::abs(l.y) <= size.y / 2;
}

bool Slider::contains(Vec2 w) const {
    Vec2 s = object().worldScale();
    if (s.x == 0 || s.y == 0) return false;
    // A press up to 20 units past either end still counts; valueAt clamps it to 0 or maxValue.
    Vec2 l = object().toLocal(w);
    // A generous grab height: the bar is thin on a phone.
    return std::abs(l.x) <= size.x / 2 + 20 && std::abs(l.y) <= std::max(size.y, 80.0f) / 2;
}

float Slider::valueAt(Vec2 w) const {
    Vec2 l = object().toLocal(w);
    return std::clamp((l.x + size.x / 2) / size.x, 0.0f, 1.0f) * maxValue;
}

Vec2 Slider::pointFor(float v) const {
    // The inverse of valueAt: on a bar 200 wide with maxValue 1, the value 0.25 gives local x -50,
    // and (-50 + 100) / 200 is 0.25 again.
    float k = maxValue > 0 ? std::clamp(v / maxValue, 0.0f, 1.0f) : 0;
    return object().toWorld({-size.x / 2 + k * size.x, 0});
}

void Slider::draw(Renderer& r) const {
    Gauge::draw(r);
    if (!knob.valid()) return;
    r.drawSprite(knob.id, placeOf(object(), knobSize, {-size.x / 2 + fraction() * size.x, 0}), Color{});
}

void Slider::setValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, maxValue);
    if (v == value) return;
    value = v;
    if (notify && onValueChanged) onValueChanged();
}

void parseMarkup(std::string_view text, Color base, std::vector<TextSpan>& out) {
    // The spans are views into text, so the caller must keep it alive and unchanged while they are
    // in use.
    out.clear();
    std::vector<Color> stack{base};
    size_t i = 0, start = 0;
    // Must run before the colour stack changes, as the pending text belongs to the colour now on
    // top. Empty runs yield no span.
    auto flush = [&](size_t end) {
        if (end > start) out.push_back({text.substr(start, end - start), stack.back()});
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            // The opening tag is 15 characters long: 8 up to the '#', 6 hex digits and the '>' at
            // index 14. A tag with a bad digit falls through and stays in the text as ordinary
            // characters.
            if (rest.starts_with("<color=#") && rest.size() >= 15 && rest[14] == '>') {
                unsigned v = 0;
                bool ok = true;
                for (size_t k = 8; k < 14; ++k) {
                    char c = rest[k];
                    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
                    if (d < 0) { ok = false; break; }
                    v = v * 16 + unsigned(d);
                }
                if (ok) {
                    flush(i);
                    stack.push_back(Color::rgb(v, base.a));
                    i += 15;
                    start = i;
                    continue;
                }
            } else if (rest.starts_with("</color>")) {
                flush(i);
                // The base colour is never popped, so a closing tag too many disappears from the
                // text without changing the colour.
                if (stack.size() > 1) stack.pop_back();
                i += 8;
                start = i;
                continue;
            }
        }
        ++i;
    }
    flush(text.size());
}

}  // namespace qb
