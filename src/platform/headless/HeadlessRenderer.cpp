/*
 * Draws sprites, filled rectangles and text in software into an in-memory picture, and can write a
 * finished frame out as a PNG. Each draw call ends in drawImage, which converts a placement from
 * canvas units to pixels and blends texels into frame_ in call order, so later draws cover earlier
 * ones. Unturned pictures take a faster path through drawUpright. A frame runs from beginFrame
 * through the draws to endFrame, and a capture requested with captureTo is written at that
 * endFrame.
 */
#include "platform/headless/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/Sprites.h"
#include "platform/TextLayout.h"
#include "platform/World.h"
#include "platform/image/PngFile.h"

namespace qb {
namespace {

uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xffu; }
// Multiplies two 0..255 values as fractions of 255, rounding to nearest: 255 and 128 give 32767 /
// 255 = 128.
uint32_t mul255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

// Source pixel times the tint (alpha too), laid over `dst`.
void blend(uint32_t& dst, uint32_t src, Color tint) {
    // The tint's alpha scales the source's own. An opaque white texel at tint alpha 128 over
    // opaque black gives a = 128, keep = 127, colour 128 and alpha 255. The weights a and keep add
    // up to 255, so no channel can overflow into its neighbour when packed.
    uint32_t a = mul255(channel(src, 24), tint.a);
    if (a == 0) return;
    uint32_t r = mul255(channel(src, 16), tint.r), g = mul255(channel(src, 8), tint.g), b = mul255(channel(src, 0), tint.b);
    uint32_t keep = 255 - a;
    uint32_t outA = a + mul255(channel(dst, 24), keep);
    uint32_t outR = (r * a + channel(dst, 16) * keep + 127) / 255;
    uint32_t outG = (g * a + channel(dst, 8) * keep + 127) / 255;
    uint32_t outB = (b * a + channel(dst, 0) * keep + 127) / 255;
    dst = outA << 24 | outR << 16 | outG << 8 | outB;
}

}  // namespace

// The smaller ratio fits the whole canvas in the frame without stretching: 1242 x 1344 pixels give
// min(1, 0.5) = 0.5 pixels per unit.
HeadlessRenderer::HeadlessRenderer(const SpriteBank& sprites, TextRasterizer* text, int width, int height)
    : sprites_(sprites),
      text_(text),
      frame_(width, height),
      pixelsPerUnit_(std::min(width / kCanvasWidth, height / kCanvasHeight)) {}

void HeadlessRenderer::beginFrame(Color clear) {
    uint32_t c = uint32_t(clear.a) << 24 | uint32_t(clear.r) << 16 | uint32_t(clear.g) << 8 | clear.b;
    std::fill(frame_.pixels.begin(), frame_.pixels.end(), c);
}

void HeadlessRenderer::drawSprite(int spriteId, const Placement& p, Color tint) {
    // The sign is tested first, since a negative id cast to size_t would become huge.
    if (spriteId < 0 || size_t(spriteId) >= sprites_.size()) return;
    drawImage(sprites_.image(spriteId), p, tint);
}

void HeadlessRenderer::fillRect(const Placement& p, Color color) { drawImage(white_, p, color); }

void HeadlessRenderer::drawText(const TextDraw& t) {
    if (!text_ || t.text.empty()) return;
    // Layout runs only when the cache has no picture for this key, version and scale, so changed
    // text needs a new version to show.
    const Image* picture = texts_.find(t.cacheKey, t.version, pixelsPerUnit_);
    if (!picture) picture = &texts_.put(t.cacheKey, t.version, pixelsPerUnit_, layoutText(*text_, t, pixelsPerUnit_));
    // The colours are in the picture already; mirroring leaves text readable.
    drawImage(*picture, textPlacement(t, picture->width, picture->height, pixelsPerUnit_), Color{});
}

void HeadlessRenderer::endFrame() {
    texts_.endFrame();
    if (capturePath_.empty()) return;
    // Taking the path out leaves capturePath_ empty, so one request writes one file and later
    // frames write none.
    std::string path = std::exchange(capturePath_, {});
    writePng(path, frame_, captureError_);
}

// True means only that the request was accepted; the picture is written at endFrame, which passes
// captureError_ to the writer. On failure an earlier pending path stays as it was.
bool HeadlessRenderer::captureTo(const std::string& pngPath) {
    captureError_ = prepareCapture(pngPath);
    if (!captureError_.empty()) return false;
    capturePath_ = pngPath;
    return true;
}

// Nearest-filtered, turned about its centre: every output pixel whose centre falls inside the
// turned rectangle takes the texel under it.
void HeadlessRenderer::drawImage(const Image& src, const Placement& p, Color tint) {
    if (src.empty() || p.size.x <= 0 || p.size.y <= 0 || tint.a == 0) return;
    const float k = pixelsPerUnit_;
    const float a = p.rotation * kDegToRad, c = std::cos(a), s = std::sin(a);
    // Canvas y grows upward from the middle and pixel rows grow downward, hence the minus for cy.
    const float cx = frame_.width * 0.5f + p.center.x * k, cy = frame_.height * 0.5f - p.center.y * k;
    const float hw = p.size.x * k * 0.5f, hh = p.size.y * k * 0.5f;
    // Half extents of the upright box around the turned rectangle; clipped to the frame, it bounds
    // the pixels to test.
    const float ex = std::abs(c) * hw + std::abs(s) * hh, ey = std::abs(s) * hw + std::abs(c) * hh;
    const int x0 = std::max(0, int(std::floor(cx - ex))), x1 = std::min(frame_.width, int(std::ceil(cx + ex)));
    const int y0 = std::max(0, int(std::floor(cy - ey))), y1 = std::min(frame_.height, int(std::ceil(cy + ey)));
    // Texels per output pixel. keepTop stretches the image's top part over the full rectangle:
    // with 0.5, 100 rows and a height of 50 pixels, the factor is 1 and rows 0 to 49 show.
    const float toTexX = src.width / (2 * hw), toTexY = src.height * std::clamp(p.keepTop, 0.0f, 1.0f) / (2 * hh);
    auto texelX = [&](float u) {
        // The min guards against rounding at the far edge yielding a column one past the last.
        int tx = std::min(src.width - 1, int((u + hw) * toTexX));
        return p.flipX ? src.width - 1 - tx : tx;
    };
    auto texelY = [&](float v) { return std::min(src.height - 1, int((hh - v) * toTexY)); };
    if (p.rotation == 0) {
        drawUpright(src, tint, {x0, x1, y0, y1}, [&](int px) {
            const float u = px + 0.5f - cx;
            // -1 marks a column outside the rectangle. The left edge counts as inside and the
            // right does not, so rectangles sharing an edge don't both claim a pixel centre lying
            // on it.
            return u < -hw || u >= hw ? -1 : texelX(u);
        }, [&](int py) {
            const float v = cy - (py + 0.5f);
            return v <= -hh || v > hh ? -1 : texelY(v);
        });
        return;
    }
    for (int py = y0; py < y1; ++py) {
        const float dy = cy - (py + 0.5f);   // upward
        for (int px = x0; px < x1; ++px) {
            const float dx = px + 0.5f - cx;
            // Back into the picture's own frame (turned by -rotation).
            const float u = c * dx + s * dy, v = c * dy - s * dx;
            if (u < -hw || u >= hw || v <= -hh || v > hh) continue;
            blend(frame_.at(px, py), src.at(texelX(u), texelY(v)), tint);
        }
    }
}

// Unturned, the texel's column depends on the pixel's column alone and its row on the row alone
// (the same arithmetic as the turned case with cos 1 and sin 0): the columns are looked up once.
template <class ColumnOf, class RowOf>
void HeadlessRenderer::drawUpright(const Image& src, Color tint, PixelSpan span, ColumnOf columnOf, RowOf rowOf) {
    // A picture wholly off the frame can have x1 below x0; without the max, the negative width
    // would become an enormous size.
    columns_.resize(size_t(std::max(0, span.x1 - span.x0)));
    for (int px = span.x0; px < span.x1; ++px) columns_[size_t(px - span.x0)] = columnOf(px);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int py = span.y0; py < span.y1; ++py) {
        const int ty = rowOf(py);
        if (ty < 0) continue;
        const uint32_t* texels = &src.pixels[size_t(ty) * size_t(src.width)];
        uint32_t* out = &frame_.at(0, py);
        for (int px = span.x0; px < span.x1; ++px) {
            const int tx = columns_[size_t(px - span.x0)];
            if (tx < 0) continue;
            const uint32_t texel = texels[tx];
            // An opaque texel under a white tint lands as it is (what blend() gives, sooner).
            if (plain && texel >> 24 == 0xffu)
                out[px] = texel;
            else
                blend(out[px], texel, tint);
        }
    }
}

}  // namespace qb
