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

void WebCanvas::beginFrame(Color clear) {
    scale_ = qbFitCanvas();
    qbBegin(clear.r, clear.g, clear.b);
}

void WebCanvas::draw(const WebPicture& picture, const Placement& p, Color tint) const {
    if (!picture || p.size.x <= 0 || p.size.y <= 0) return;
    const float keep = p.keepTop < 0 ? 0 : p.keepTop > 1 ? 1 : p.keepTop;
    qbDraw(picture.handle(), scale_, p.center.x, p.center.y, p.size.x, p.size.y, p.rotation, p.flipX, keep, tint.r,
           tint.g, tint.b, tint.a);
}

void WebCanvas::drawSprite(int spriteId, const Placement& p, Color tint) {
    if (spriteId < 0 || size_t(spriteId) >= sprites_.size()) return;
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
    WebPicture* cached = texts_.find(t.cacheKey, t.version, scale_);
    if (!cached) cached = &texts_.put(t.cacheKey, t.version, scale_, WebPicture(layoutText(text_, t, scale_)));
    if (!*cached) return;
    // The colours are in the picture already.
    draw(*cached, textPlacement(t, cached->width(), cached->height(), scale_), Color{});
}

void WebCanvas::endFrame() { texts_.endFrame(); }

bool WebCanvas::captureTo(const std::string&) {
    captureError_ = "the browser build takes no screenshots to files";
    return false;
}

}  // namespace qb
