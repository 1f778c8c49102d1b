#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/TextCache.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace qb {

class TextRasterizer;

// Draws the canvas (1242 x 2688 units) letterboxed into a window with SDL_Renderer: one texture
// per sprite, made when first drawn at the window's scale (nearest-filtered), so that a sprite at
// its natural size is copied pixel for pixel; label texts cached as textures.
class SdlRenderer final : public Renderer {
public:
    // Null, with the reason on stderr, when the window cannot have a renderer.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, const SpriteBank& sprites, TextRasterizer* text);
    ~SdlRenderer() override;

    void beginFrame(Color clear) override;
    void drawSprite(int spriteId, const Placement& p, Color tint) override;
    void fillRect(const Placement& p, Color color) override;
    void drawText(const TextDraw& t) override;
    void endFrame() override;   // presents the frame
    void setText(TextRasterizer* text) { text_ = text; }   // null: labels left out
    bool captureTo(const std::string& pngPath) override;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct TextTexture {
        Texture texture;
        int width = 0, height = 0;
    };
    struct SpriteTexture {
        Texture texture;
        int width = 0, height = 0;
        float scale = 0;      // the window's pixels per canvas unit it was made for
        bool opaque = false;  // every texel opaque: copied without blending when untinted
        // Upright draws in a row at one other size: three, and the texture is made at that size.
        int otherWidth = 0, otherHeight = 0, otherDraws = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, const SpriteBank& sprites, TextRasterizer* text);
    Texture upload(const Image& image) const;
    SpriteTexture uploadSprite(int spriteId, int width, int height) const;
    void draw(SDL_Texture* texture, int width, int height, const Placement& p, Color tint, bool opaque = false);
    SDL_Rect canvasRect() const;
    void writeCapture();

    SDL_Renderer* renderer_;
    const SpriteBank& sprites_;
    TextRasterizer* text_;
    std::vector<SpriteTexture> spriteTextures_;
    Texture white_;
    TextCache<TextTexture> texts_;
    std::string capturePath_;
    Letterbox box_;
};

}  // namespace qb
