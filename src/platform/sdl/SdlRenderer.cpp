#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/Sprites.h"
#include "platform/TextLayout.h"
#include "platform/TextRasterizer.h"
#include "platform/World.h"
#include "platform/image/PngFile.h"

namespace qb {

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, const SpriteBank& sprites, TextRasterizer* text) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::cerr << "quellbarrow: cannot draw into the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, sprites, text));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SpriteBank& sprites, TextRasterizer* text)
    : renderer_(renderer), sprites_(sprites), text_(text), white_(upload(Image(1, 1, 0xffffffffu))) {}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer: free them first.
    spriteTextures_.clear();
    white_.reset();
    texts_ = {};
    SDL_DestroyRenderer(renderer_);
}

SdlRenderer::Texture SdlRenderer::upload(const Image& image) const {
    Texture t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!t) return t;
    SDL_UpdateTexture(t.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    return t;
}

// The art at the size it shows in the window: a picture drawn at that size then needs no
// scaling, the software renderer's costliest step.
SdlRenderer::SpriteTexture SdlRenderer::uploadSprite(int spriteId, int w, int h) const {
    const Image& art = sprites_.image(spriteId);
    if (art.empty()) return {};
    const bool opaque = std::all_of(art.pixels.begin(), art.pixels.end(), [](uint32_t p) { return p >> 24 == 0xffu; });
    if (w == art.width && h == art.height) return {upload(art), w, h, box_.scale, opaque};
    Image scaled(w, h);
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(art.height - 1, int((y + 0.5f) * float(art.height) / float(h)));
        for (int x = 0; x < w; ++x)
            scaled.at(x, y) = art.at(std::min(art.width - 1, int((x + 0.5f) * float(art.width) / float(w))), sy);
    }
    return {upload(scaled), w, h, box_.scale, opaque};
}

// The letterbox is computed here rather than by SDL_RenderSetLogicalSize: the software renderer
// misplaces turned and mirrored copies under a logical size, and touch points need the same box.
// The canvas is cleared without blending: a blended fill of the whole canvas costs a frame dearly.
void SdlRenderer::beginFrame(Color clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::fit(float(w), float(h));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect canvas = canvasRect();
    const bool bars = canvas.x > 0 || canvas.y > 0 || canvas.w < w || canvas.h < h;
    SDL_SetRenderDrawColor(renderer_, bars ? 0 : clear.r, bars ? 0 : clear.g, bars ? 0 : clear.b, 255);
    SDL_RenderClear(renderer_);
    if (bars) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer_, &canvas);
    }
    SDL_RenderSetClipRect(renderer_, &canvas);
}

SDL_Rect SdlRenderer::canvasRect() const {
    return {int(std::lround(box_.left)), int(std::lround(box_.top)), int(std::lround(box_.width)),
            int(std::lround(box_.height))};
}

void SdlRenderer::draw(SDL_Texture* texture, int width, int height, const Placement& p, Color tint, bool opaque) {
    if (!texture || p.size.x <= 0 || p.size.y <= 0) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Vec2 topLeft = box_.toPixels({p.center.x - p.size.x / 2, p.center.y + p.size.y / 2});
    SDL_FRect dst{topLeft.x, topLeft.y, p.size.x * box_.scale, p.size.y * box_.scale};
    // Only the top part of the picture when asked (a cooldown's cover).
    const float keep = std::clamp(p.keepTop, 0.0f, 1.0f);
    SDL_Rect src{0, 0, width, std::max(1, int(std::lround(height * keep)))};
    if (p.rotation == 0 && !p.flipX) {
        // At the texture's own size: a straight copy.
        if (keep >= 1 && std::abs(dst.w - float(width)) < 0.5f && std::abs(dst.h - float(height)) < 0.5f) {
            SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), width, height};
            SDL_RenderCopy(renderer_, texture, nullptr, &at);
        } else {
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        }
        return;
    }
    // SDL turns clockwise on screen; the canvas counts counterclockwise.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -p.rotation, nullptr,
                      p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// A sprite's texture starts at its natural size in the window; one drawn upright at another size
// frame after frame (a stretched background) is remade at that size. A size that keeps changing
// (a growing pop-up) stays scaled from the natural one rather than remade every frame.
void SdlRenderer::drawSprite(int spriteId, const Placement& p, Color tint) {
    if (spriteId < 0 || size_t(spriteId) >= sprites_.size()) return;
    if (spriteTextures_.size() <= size_t(spriteId)) spriteTextures_.resize(sprites_.size());
    SpriteTexture& t = spriteTextures_[size_t(spriteId)];
    if (!t.texture || t.scale != box_.scale) {
        const Sprite natural = sprites_.sprite(spriteId);
        t = uploadSprite(spriteId, std::max(1, int(std::lround(natural.width * box_.scale))),
                         std::max(1, int(std::lround(natural.height * box_.scale))));
    }
    if (p.rotation == 0 && p.size.x > 0 && p.size.y > 0) {
        const int w = std::max(1, int(std::lround(p.size.x * box_.scale)));
        const int h = std::max(1, int(std::lround(p.size.y * box_.scale)));
        if (w == t.width && h == t.height) {
            t.otherDraws = 0;
        } else if (w == t.otherWidth && h == t.otherHeight) {
            if (++t.otherDraws >= 3) t = uploadSprite(spriteId, w, h);
        } else {
            t.otherWidth = w, t.otherHeight = h, t.otherDraws = 1;
        }
    }
    draw(t.texture.get(), t.width, t.height, p, tint, t.opaque);
}

// Upright fills are filled, not copied from a stretched texture; opaque ones without blending.
void SdlRenderer::fillRect(const Placement& p, Color color) {
    if (p.rotation != 0) {
        draw(white_.get(), 1, 1, p, color);
        return;
    }
    if (p.size.x <= 0 || p.size.y <= 0 || color.a == 0) return;
    Vec2 topLeft = box_.toPixels({p.center.x - p.size.x / 2, p.center.y + p.size.y / 2});
    SDL_FRect area{topLeft.x, topLeft.y, p.size.x * box_.scale, p.size.y * box_.scale};
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderer::drawText(const TextDraw& t) {
    if (!text_ || t.text.empty()) return;
    float k = box_.scale;
    TextTexture* cached = texts_.find(t.cacheKey, t.version, k);
    if (!cached) {
        Image picture = layoutText(*text_, t, k);
        cached = &texts_.put(t.cacheKey, t.version, k, TextTexture{upload(picture), picture.width, picture.height});
    }
    if (!cached->texture) return;
    // The colours are in the texture already; mirroring leaves text readable.
    draw(cached->texture.get(), cached->width, cached->height, textPlacement(t, cached->width, cached->height, k),
         Color{});
}

void SdlRenderer::endFrame() {
    texts_.endFrame();
    if (!capturePath_.empty()) writeCapture();
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::captureTo(const std::string& pngPath) {
    captureError_ = prepareCapture(pngPath);
    if (!captureError_.empty()) return false;
    capturePath_ = pngPath;
    return true;
}

// The canvas part of the window, without the bars, at the window's resolution.
void SdlRenderer::writeCapture() {
    std::string path = std::exchange(capturePath_, {});
    SDL_Rect area = canvasRect();
    Image shot(std::max(area.w, 0), std::max(area.h, 0));
    std::string& error = captureError_;
    error.clear();
    if (shot.empty())
        error = "the window has no drawing area";
    else if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot.pixels.data(), shot.width * 4) != 0)
        error = SDL_GetError();
    if (error.empty()) writePng(path, shot, error);
}

}  // namespace qb
