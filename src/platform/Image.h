#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qb {

// An RGBA picture in memory; pixel (x, y) with y = 0 the top row, packed 0xAARRGGBB.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool empty() const { return width == 0 || height == 0; }
};

}  // namespace qb
