#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace qb {

class SpriteBank;

// Where a drawable lands on the canvas (1242 x 2688 units, origin at the centre, y up).
struct Placement {
    Vec2 center;
    Vec2 size;            // canvas units, already scaled
    float rotation = 0;   // degrees, counterclockwise
    bool flipX = false;
    float keepTop = 1;    // a sprite's top fraction that is drawn, stretched over size (a cover filling from the top)
};

enum class Align { Left, Center, Right };

struct TextDraw {
    std::string_view text;   // may hold <color=#rrggbb>...</color> markup
    float fontSize = 48;     // canvas units
    Color color;
    Align align = Align::Center;
    Placement place;         // box the text is aligned in; size.x 0 = unbounded
    uint64_t cacheKey = 0;   // stable per label, so a backend can keep its texture
    uint32_t version = 0;    // changes whenever the text or style changes
};

// Drawing backend. The runtime walks the object tree in order and calls these once per frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color clear) = 0;
    virtual void drawSprite(int spriteId, const Placement& p, Color tint) = 0;
    virtual void fillRect(const Placement& p, Color color) = 0;
    virtual void drawText(const TextDraw& t) = 0;
    virtual void endFrame() = 0;
    // False when drawing this frame would be wasted (a headless run with no capture pending).
    virtual bool wantsFrame() const { return true; }
    // Writes the next drawn frame as a PNG; false when it cannot be written there.
    virtual bool captureTo(const std::string& pngPath) = 0;
    // Why the last capture failed, when asked for or when written; empty after a good one.
    const std::string& captureError() const { return captureError_; }

protected:
    std::string captureError_;
};

}  // namespace qb
