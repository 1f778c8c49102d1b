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

// Registers a sprite: `unitsPerPixel` canvas units per art pixel (drawn nearest-filtered).
void add(SpriteBank& bank, std::string name, Image img, float unitsPerPixel);

}  // namespace qb::art
