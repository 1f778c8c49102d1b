#pragma once
#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "platform/TextCache.h"
#include "platform/web/WebPicture.h"

namespace qb {

class SpriteBank;
class TextRasterizer;

// Draws the canvas (1242 x 2688 units) on the page's 2D canvas, which the page letterboxes:
// each sprite uploaded once at its art's size and scaled there without smoothing, label texts
// cached as pictures at the canvas's resolution.
class WebCanvas final : public Renderer {
public:
    WebCanvas(const SpriteBank& sprites, TextRasterizer& text) : sprites_(sprites), text_(text) {}

    void beginFrame(Color clear) override;
    void drawSprite(int spriteId, const Placement& p, Color tint) override;
    void fillRect(const Placement& p, Color color) override;
    void drawText(const TextDraw& t) override;
    void endFrame() override;
    // The next frame as a PNG file, written by the page a moment later (the share picture).
    bool captureTo(const std::string& pngPath) override;

private:
    void draw(const WebPicture& picture, const Placement& p, Color tint) const;

    const SpriteBank& sprites_;
    TextRasterizer& text_;
    std::vector<WebPicture> spritePictures_;
    TextCache<WebPicture> texts_;
    float scale_ = 1;   // the canvas's pixels per unit
    std::string capturePath_;   // the frame being drawn goes there
    bool capturing_ = false;    // the page is writing a picture
};

}  // namespace qb
