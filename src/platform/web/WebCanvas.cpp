/*
 * Turns the renderer's calls into drawing on the page, passing positions in canvas units along
 * with the scale measured at the start of the frame. Pictures are uploaded when first needed and
 * then drawn by handle: sprites are kept by id, texts in a cache that endFrame tends. A capture is
 * asked for by captureTo, started by endFrame and polled by later beginFrame calls.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten.h>

#include "platform/Sprites.h"
#include "platform/TextLayout.h"

namespace qb {

EM_JS(float, qbFitCanvas, (), { return Module.qb.fitBackingStore(); });
EM_JS(void, qbBegin, (int r, int g, int b), { Module.qb.begin(r, g, b); });
EM_JS(void, qbDraw,
      (int handle, float scale, float cx, float cy, float w, float h, float rotation, int flip, float keepTop, int r,
       int g, int b, int a),
      { Module.qb.draw(handle, scale, cx, cy, w, h, rotation, flip, keepTop, r, g, b, a); });
EM_JS(void, qbFill, (float scale, float cx, float cy, float w, float h, float rotation, int r, int g, int b, int a),
      { Module.qb.fill(scale, cx, cy, w, h, rotation, r, g, b, a); });

EM_JS(void, qbCapture, (const char* path), { Module.qb.capture(UTF8ToString(path)); });
// 0 while the page writes the picture, 1 once written, 2 when it failed (the reason in `why`).
EM_JS(int, qbCaptureState, (char* why, int size), {
    const c = Module.qb.captured;
    if (c === null) return 0;
    stringToUTF8(c, why, size);
    return c.length === 0 ? 1 : 2;
});

// The page writes a capture asynchronously, so its outcome is picked up here, once per frame,
// until the state is no longer 0. A failure leaves its reason in captureError_.
void WebCanvas::beginFrame(Color clear) {
    if (capturing_) {
        char why[256];
        const int state = qbCaptureState(why, sizeof why);
        capturing_ = state == 0;
        if (state == 2) captureError_ = why;
    }
    // Measured anew each frame, before anything is drawn, because the page's canvas may have
    // changed size.
    scale_ = qbFitCanvas();
    qbBegin(clear.r, clear.g, clear.b);
}

void WebCanvas::draw(const WebPicture& picture, const Placement& p, Color tint) const {
    if (!picture || p.size.x <= 0 || p.size.y <= 0) return;
    // Clamped to 0..1: -0.5 becomes 0 and 1.5 becomes 1.
    const float keep = p.keepTop < 0 ? 0 : p.keepTop > 1 ? 1 : p.keepTop;
    qbDraw(picture.handle(), scale_, p.center.x, p.center.y, p.size.x, p.size.y, p.rotation, p.flipX, keep, tint.r,
           tint.g, tint.b, tint.a);
}

// Uploads a sprite on its first draw; ids outside the bank draw nothing.
void WebCanvas::drawSprite(int spriteId, const Placement& p, Color tint) {
    if (spriteId < 0 || size_t(spriteId) >= sprites_.size()) return;
    // Must come before the reference below is taken, since resizing can move the elements.
    if (spritePictures_.size() <= size_t(spriteId)) spritePictures_.resize(sprites_.size());
    WebPicture& picture = spritePictures_[size_t(spriteId)];
    if (!picture) picture = WebPicture(sprites_.image(spriteId));
    draw(picture, p, tint);
}

void WebCanvas::fillRect(const Placement& p, Color color) {
    if (p.size.x <= 0 || p.size.y <= 0) return;
    qbFill(scale_, p.center.x, p.center.y, p.size.x, p.size.y, p.rotation, color.r, color.g, color.b, color.a);
}

void WebCanvas::drawText(const TextDraw& t) {
    if (t.text.empty()) return;
    // The scale is part of the lookup, as a text laid out for one resolution would be blurred or
    // the wrong size at another.
    WebPicture* cached = texts_.find(t.cacheKey, t.version, scale_);
    if (!cached) cached = &texts_.put(t.cacheKey, t.version, scale_, WebPicture(layoutText(text_, t, scale_)));
    if (!*cached) return;
    // The colours are in the picture already.
    draw(*cached, textPlacement(t, cached->width(), cached->height(), scale_), Color{});
}

void WebCanvas::endFrame() {
    texts_.endFrame();
    if (capturePath_.empty()) return;
    // Asked for after the frame's last draw call, so the picture holds the whole frame.
    qbCapture(capturePath_.c_str());
    capturePath_.clear();
    capturing_ = true;
}

// Only notes the path; a second call before endFrame replaces the first. Refused while an earlier
// picture is still being written, and an accepted call clears the previous error.
bool WebCanvas::captureTo(const std::string& pngPath) {
    captureError_ = pngPath.empty() ? "no place to write the picture" : capturing_ ? "a picture is still being written" : "";
    if (!captureError_.empty()) return false;
    capturePath_ = pngPath;
    return true;
}

}  // namespace qb
