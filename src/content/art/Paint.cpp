/*
 * Pixel helpers that make pictures from text grids or a per-pixel callback, with the colour and
 * hash arithmetic beside them. creatureFrame chains several of them: framed edits the grid text,
 * fromGrid colours it, symmetric mirrors it and outlined goes last, so the edge runs round the
 * whole body and not down the seam. No function here keeps state between calls.
 */
#include "content/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/ArtGrid.h"

namespace qb::art::paint {

// Pixels are copied, not blended: blending a faint pixel onto an empty canvas would darken it.
Image symmetric(const Image& leftHalf) {
    const int w = leftHalf.width;
    Image out(w * 2, leftHalf.height);
    // With w = 8, column 0 pairs with 15 and 7 with 8, so the innermost column shows twice.
    for (int y = 0; y < leftHalf.height; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = out.at(2 * w - 1 - x, y) = leftHalf.at(x, y);
    return out;
}

Image outlined(const Image& img, uint32_t colour) {
    Image out(img.width + 2, img.height + 2);
    auto alpha = [&](int x, int y) {
        // Reads outside the picture count as clear, so the neighbour tests need no bounds checks.
        return x >= 0 && y >= 0 && x < img.width && y < img.height ? img.at(x, y) >> 24 : 0u;
    };
    // faint pixels (wings, glows) are neither outlined over nor outlined around
    auto solid = [&](int x, int y) { return alpha(x, y) >= 128; };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sx = x - 1, sy = y - 1;
            if (alpha(sx, sy) > 0) out.at(x, y) = img.at(sx, sy);
            else if (solid(sx - 1, sy) || solid(sx + 1, sy) || solid(sx, sy - 1) || solid(sx, sy + 1))
                out.at(x, y) = colour;
        }
    return out;
}

std::string framed(std::string_view grid, int squashRow, int firstRow, std::string_view rows) {
    auto split = [](std::string_view text) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            // Empty lines are dropped, so row numbers count from the first non-empty line of the
            // text.
            if (end > start) out.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return out;
    };
    std::vector<std::string> lines = split(grid);
    if (squashRow >= 0 && squashRow < int(lines.size())) {
        // One row leaves and one enters, so the height holds: rows A B C D with squashRow 2 become
        // blank, A, B, D.
        lines.erase(lines.begin() + squashRow);
        lines.insert(lines.begin(), std::string(lines.front().size(), '.'));
    }
    std::vector<std::string> patch = split(rows);
    // Row numbers here are those after the squash; patch rows past the bottom are ignored.
    for (size_t i = 0; i < patch.size() && firstRow + i < lines.size(); ++i) lines[firstRow + i] = patch[i];
    std::string out;
    for (auto& l : lines) out += l + '\n';
    return out;
}

uint32_t mix(uint32_t a, uint32_t b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = float((a >> shift) & 255), cb = float((b >> shift) & 255);
        // The clamped t keeps each channel within 0..255, so no byte spills into the next.
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

uint32_t withAlpha(uint32_t c, float alpha) {
    return (uint32_t(std::lround(std::clamp(alpha, 0.f, 1.f) * 255)) << 24) | (c & 0xFFFFFF);
}

float hash01(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return float(h & 0xFFFFFF) / float(0x1000000);
}

Image painted(int w, int h, const std::function<uint32_t(float x, float y)>& at) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = at(float(x) + 0.5f, float(y) + 0.5f);
    return out;
}

Image creatureFrame(const Creature& c, int frame, uint32_t outline) {
    std::string grid = frame == 0 ? std::string(c.half) : framed(c.half, c.squashRow, c.patchRow, c.patch);
    return outlined(symmetric(fromGrid(grid, c.palette)), outline);
}

}  // namespace qb::art::paint
