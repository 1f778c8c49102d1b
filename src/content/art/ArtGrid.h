#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "platform/Sprites.h"

namespace qb::art {

// A palette maps grid characters to colours (0xAARRGGBB); '.' and ' ' are transparent.
struct Palette {
    std::vector<std::pair<char, uint32_t>> entries;
    Palette(std::initializer_list<std::pair<char, uint32_t>> e) : entries(e) {}
    uint32_t color(char c) const;
    // The same palette with some characters recoloured (costume and stage variants).
    Palette with(std::initializer_list<std::pair<char, uint32_t>> changes) const;
};

// Pixel art as rows of characters, all rows the same length.
Image fromGrid(std::string_view grid, const Palette& palette);
Image mirrored(const Image& img);                       // left-right
Image rotated90(const Image& img);                      // a quarter turn clockwise
Image padded(const Image& img, int w, int h);           // centred on a larger transparent canvas
void blit(Image& dst, const Image& src, int x, int y);  // alpha-over, clipped

// Drawing helpers for round and glowing shapes that a grid would draw poorly.
void fillRect(Image& img, int x, int y, int w, int h, uint32_t color);
void fillDisc(Image& img, float cx, float cy, float r, uint32_t color);                 // alpha-over
void fillRoundRect(Image& img, int x, int y, int w, int h, int r, uint32_t color);    // corners cut round
void fillRing(Image& img, float cx, float cy, float r0, float r1, uint32_t color);     // r0 <= d < r1
void drawLine(Image& img, float x0, float y0, float x1, float y1, uint32_t color);     // one pixel wide

Image outlined(const Image& img, uint32_t color);         // grows by 1 px each side; outline round the shape
Image tinted(const Image& img, uint32_t rgb, float amount);  // colours moved toward rgb, alpha kept
Image faded(const Image& img, float alpha);               // alpha multiplied
Image scaledUp(const Image& img, int factor);             // nearest, whole factor
Image cropped(const Image& img, int x, int y, int w, int h);

// Capital letters, digits and " !.+-:" in a 5x7 font, one pixel between letters.
Image lettering(std::string_view text, uint32_t color);

// Registers a sprite: `unitsPerPixel` canvas units per art pixel (drawn nearest-filtered).
void add(SpriteBank& bank, std::string name, Image img, float unitsPerPixel);
// The same for a large picture painted when first drawn; `paint` makes it `w` x `h` pixels.
void addPainted(SpriteBank& bank, std::string name, int w, int h, float unitsPerPixel, SpriteBank::Painter paint);

}  // namespace qb::art
