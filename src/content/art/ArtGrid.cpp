#include "content/art/ArtGrid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qb::art {

uint32_t Palette::color(char c) const {
    if (c == '.' || c == ' ') return 0;
    for (auto& [k, v] : entries)
        if (k == c) return v;
    std::fprintf(stderr, "art: palette has no colour for '%c'\n", c);
    std::abort();
}

Palette Palette::with(std::initializer_list<std::pair<char, uint32_t>> changes) const {
    Palette p = *this;
    for (auto& [k, v] : changes) {
        auto it = std::find_if(p.entries.begin(), p.entries.end(), [&](auto& e) { return e.first == k; });
        if (it != p.entries.end()) it->second = v;
        else p.entries.emplace_back(k, v);
    }
    return p;
}

Image fromGrid(std::string_view grid, const Palette& palette) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    while (start < grid.size()) {
        size_t end = grid.find('\n', start);
        if (end == std::string_view::npos) end = grid.size();
        std::string_view row = grid.substr(start, end - start);
        if (!row.empty()) rows.push_back(row);
        start = end + 1;
    }
    size_t w = 0;
    for (auto r : rows) w = std::max(w, r.size());
    Image img(int(w), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) img.at(int(x), int(y)) = palette.color(rows[y][x]);
    return img;
}

Image mirrored(const Image& img) {
    Image out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.at(img.width - 1 - x, y) = img.at(x, y);
    return out;
}

Image rotated90(const Image& img) {
    Image out(img.height, img.width);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.at(img.height - 1 - y, x) = img.at(x, y);
    return out;
}

Image padded(const Image& img, int w, int h) {
    Image out(std::max(w, img.width), std::max(h, img.height));
    blit(out, img, (out.width - img.width) / 2, (out.height - img.height) / 2);
    return out;
}

void blit(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= dst.width) continue;
            uint32_t s = src.at(x, y);
            uint32_t a = s >> 24;
            if (a == 0) continue;
            if (a == 255) { dst.at(dx, dy) = s; continue; }
            uint32_t d = dst.at(dx, dy);
            auto mix = [&](int shift) {
                uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                return ((sc * a + dc * (255 - a)) / 255) << shift;
            };
            uint32_t da = (d >> 24) & 255;
            uint32_t oa = a + da * (255 - a) / 255;
            dst.at(dx, dy) = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

void add(SpriteBank& bank, std::string name, Image img, float unitsPerPixel) {
    bank.add(std::move(name), std::move(img), unitsPerPixel);
}

}  // namespace qb::art
