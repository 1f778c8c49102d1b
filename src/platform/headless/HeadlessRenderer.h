#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/TextCache.h"

namespace qb {

class TextRasterizer;

// Draws into a picture in memory, for screenshots of runs without a window. Frames are drawn
// only while a capture is pending, so a headless run pays nothing for drawing otherwise.
class HeadlessRenderer final : public Renderer {
public:
    // Half the canvas in each direction.
    static constexpr int kDefaultWidth = 621, kDefaultHeight = 1344;

    // `text` may be null: labels are then left out of the picture.
    HeadlessRenderer(const SpriteBank& sprites, TextRasterizer* text, int width = kDefaultWidth,
                     int height = kDefaultHeight);

    void beginFrame(Color clear) override;
    void drawSprite(int spriteId, const Placement& p, Color tint) override;
    void fillRect(const Placement& p, Color color) override;
    void drawText(const TextDraw& t) override;
    void endFrame() override;
    bool wantsFrame() const override { return !capturePath_.empty(); }
    // False when the picture cannot be written there; captureError() says why.
    bool captureTo(const std::string& pngPath) override;

    const Image& frame() const { return frame_; }   // the last frame drawn

private:
    struct PixelSpan { int x0, x1, y0, y1; };
    void drawImage(const Image& src, const Placement& p, Color tint);
    template <class ColumnOf, class RowOf>
    void drawUpright(const Image& src, Color tint, PixelSpan span, ColumnOf columnOf, RowOf rowOf);

    const SpriteBank& sprites_;
    TextRasterizer* text_;
    Image frame_;
    float pixelsPerUnit_;
    std::string capturePath_;
    TextCache<Image> texts_;
    Image white_{1, 1, 0xffffffffu};
    std::vector<int> columns_;   // drawUpright's texel column per pixel column, -1 outside
};

}  // namespace qb
