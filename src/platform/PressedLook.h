#pragma once
#include "platform/Renderer.h"

namespace qb {

// Draws a held button a little lower and darker than it stands, through the renderer it wraps.
class PressedLook final : public Renderer {
public:
    static constexpr float kDepth = 8;        // canvas units the button sinks
    static constexpr int kShade = 190;        // of 255: colours keep this much of their light

    explicit PressedLook(Renderer& inner) : inner_(inner) {}
    void beginFrame(Color clear) override { inner_.beginFrame(clear); }
    void drawSprite(int spriteId, const Placement& p, Color tint) override {
        inner_.drawSprite(spriteId, lowered(p), shaded(tint));
    }
    void fillRect(const Placement& p, Color color) override { inner_.fillRect(lowered(p), shaded(color)); }
    void drawText(const TextDraw& t) override {
        TextDraw d = t;
        d.place = lowered(t.place);
        inner_.drawText(d);
    }
    void endFrame() override { inner_.endFrame(); }
    bool wantsFrame() const override { return inner_.wantsFrame(); }
    bool captureTo(const std::string& pngPath) override { return inner_.captureTo(pngPath); }

private:
    static Placement lowered(Placement p) {
        p.center.y -= kDepth;
        return p;
    }
    static Color shaded(Color c) {
        auto k = [](uint8_t v) { return uint8_t(v * kShade / 255); };
        return {k(c.r), k(c.g), k(c.b), c.a};
    }
    Renderer& inner_;
};

}  // namespace qb
