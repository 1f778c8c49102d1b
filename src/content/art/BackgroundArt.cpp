#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/Paint.h"

// The four stage grounds "bg0".."bg3": 207 x 368 pixels at 6 units (1242 x 2208 units), tiling
// top to bottom because two copies scroll down one above the other. Kept darker and calmer than
// everything that moves over them, so bullets stay readable.
namespace qb::art {
namespace {

constexpr int kW = 207, kH = 368;
constexpr float kUnitsPerPixel = 6;
constexpr float kTau = 6.2831853f;

// What a ground is painted from, bottom layer first; each stage is a list of these.
enum class Layer {
    Ground,   // noisy blend of a and b
    Ripples,  // sand ripples in b over the ground
    Path,     // a winding band of a with edges of b, `size` pixels wide
    Tufts,    // little grass strokes of a with a tip of b
    Dots,     // single specks of a or b (flowers, pebbles, glints)
    Rocks,    // rounded stones of a lit with b, up to `size` across
    Trees,    // round crowns of a lit with b along both sides of the field
    Pines,    // snowy firs of a capped with b along both sides
    Cracks,   // thin seams of a glowing b where the ground splits
};

struct Stroke {
    Layer layer;
    uint32_t a, b;
    int count;    // how many, for scattered layers
    float size;   // pixels
    uint32_t seed;
};

int wrapY(int y) { return ((y % kH) + kH) % kH; }

void put(Image& img, int x, int y, uint32_t c) {
    if (x < 0 || x >= kW) return;
    Image dot(1, 1, c);
    blit(img, dot, x, wrapY(y));
}

// Smooth noise in [0, 1] whose lattice repeats down the picture (`cell` divides kH).
float noise(float x, float y, int cell, uint32_t seed) {
    const int rows = kH / cell;
    float fx = x / float(cell), fy = y / float(cell);
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - float(ix), ty = fy - float(iy);
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int cx, int cy) { return paint::hash01(cx, ((cy % rows) + rows) % rows, seed); };
    float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed) {
    return noise(x, y, 46, seed) * 0.55f + noise(x, y, 23, seed + 1) * 0.3f + noise(x, y, 8, seed + 2) * 0.15f;
}

// The path's centre line: two waves that both close up over the picture's height.
float pathCentre(float y, uint32_t seed) {
    float phase = paint::hash01(1, 2, seed) * kTau;
    return kW / 2.f + 34.f * std::sin(kTau * y / kH + phase) + 12.f * std::sin(2 * kTau * y / kH + 2 * phase);
}

// Scattered things keep off the path, so the middle of the field stays clear.
bool onPath(const std::vector<Stroke>& strokes, float x, float y, float margin) {
    for (const Stroke& s : strokes)
        if (s.layer == Layer::Path && std::abs(x - pathCentre(y, s.seed)) < s.size / 2 + margin) return true;
    return false;
}

void paintLayer(Image& img, const Stroke& s, const std::vector<Stroke>& all) {
    auto rnd = [&](int i, int k) { return paint::hash01(i, k, s.seed); };
    switch (s.layer) {
    case Layer::Ground:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float n = fbm(float(x), float(y), s.seed) + (paint::hash01(x, y, s.seed + 9) - 0.5f) * 0.12f;
                img.at(x, y) = paint::mix(s.a, s.b, std::round(n * 6) / 6);
            }
        break;
    case Layer::Ripples:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float n = noise(float(x), float(y), 46, s.seed);
                float w = std::sin(kTau * 23 * float(y) / kH + float(x) * 0.07f + n * 9);
                if (w > 0.82f) img.at(x, y) = paint::mix(img.at(x, y), s.b, 0.35f);
                else if (w < -0.9f) img.at(x, y) = paint::mix(img.at(x, y), s.a, 0.3f);
            }
        break;
    case Layer::Path:
        for (int y = 0; y < kH; ++y) {
            float c = pathCentre(float(y), s.seed);
            for (int x = 0; x < kW; ++x) {
                float d = std::abs(float(x) + 0.5f - c) + (paint::hash01(x, y, s.seed) - 0.5f) * 3;
                if (d > s.size / 2) continue;
                float edge = s.size / 2 - d;
                uint32_t base = edge < 2.5f ? s.b : s.a;
                float n = noise(float(x), float(y), 8, s.seed + 3);
                img.at(x, y) = paint::mix(base, 0xFF000000, n * 0.25f);
            }
        }
        break;
    case Layer::Tufts:
        for (int i = 0; i < s.count; ++i) {
            int x = int(rnd(i, 0) * kW), y = int(rnd(i, 1) * kH);
            if (onPath(all, float(x), float(y), 2)) continue;
            put(img, x, y, s.a);
            put(img, x - 1, y - 1, s.a);
            put(img, x + 1, y - 1, s.a);
            put(img, x, y - 1, s.b);
            if (rnd(i, 2) < 0.5f) put(img, x + 2, y - 2, s.a);
        }
        break;
    case Layer::Dots:
        for (int i = 0; i < s.count; ++i) {
            int x = int(rnd(i, 0) * kW), y = int(rnd(i, 1) * kH);
            put(img, x, y, rnd(i, 2) < 0.5f ? s.a : s.b);
        }
        break;
    case Layer::Rocks:
        for (int i = 0; i < s.count; ++i) {
            float cx = rnd(i, 0) * kW, cy = rnd(i, 1) * kH, r = 1.5f + rnd(i, 2) * (s.size / 2 - 1.5f);
            if (onPath(all, cx, cy, r)) continue;
            for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
                for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                    float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / (r * 0.75f);
                    float d = dx * dx + dy * dy;
                    if (d > 1) continue;
                    bool lit = dx + dy < -0.5f;
                    put(img, x, y, lit ? s.b : d > 0.6f && dy > 0 ? paint::mix(s.a, 0xFF000000, 0.35f) : s.a);
                }
        }
        break;
    case Layer::Trees:
    case Layer::Pines:
        for (int i = 0; i < s.count; ++i) {
            // both edges of the field, a few reaching in
            float side = rnd(i, 0) < 0.5f ? rnd(i, 3) * 0.22f : 1 - rnd(i, 3) * 0.22f;
            float cx = side * kW, cy = (float(i) + rnd(i, 1)) * kH / float(s.count);
            float r = s.size * (0.6f + 0.4f * rnd(i, 2));
            for (int y = int(cy - 2 * r); y <= int(cy + 2 * r); ++y)
                for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                    float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                    if (s.layer == Layer::Trees) {
                        float d = std::hypot(dx, dy) / r;
                        float lumpy = d + (noise(float(x), float(y), 8, s.seed + uint32_t(i)) - 0.5f) * 0.35f;
                        if (lumpy > 1) {
                            // a soft shadow below and right of the crown
                            if (std::hypot(dx - r * 0.25f, dy - r * 0.3f) < r * 1.05f)
                                put(img, x, y, 0x50000000);
                            continue;
                        }
                        float lit = std::hypot(dx + r * 0.35f, dy + r * 0.35f) / r;
                        put(img, x, y, lit < 0.55f ? s.b : lumpy > 0.8f ? paint::mix(s.a, 0xFF000000, 0.3f) : s.a);
                    } else {
                        // a fir seen from above and a little south: three stacked tiers
                        float t = (dy + 2 * r) / (3 * r);  // 0 at the tip
                        if (t < 0 || t > 1) continue;
                        float tier = std::fmod(t * 3, 1.f);
                        float half = r * (0.35f + 0.65f * t) * (0.55f + 0.45f * tier);
                        if (std::abs(dx) > half) continue;
                        bool snow = tier < 0.3f && std::abs(dx) < half * 0.8f;
                        put(img, x, y, snow ? s.b : dx < 0 ? s.a : paint::mix(s.a, 0xFF000000, 0.3f));
                    }
                }
        }
        break;
    case Layer::Cracks:
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                float n = noise(float(x), float(y), 23, s.seed) * 0.7f + noise(float(x), float(y), 8, s.seed + 1) * 0.3f;
                float d = std::abs(n - 0.5f);
                if (d < s.size * 0.012f) img.at(x, y) = s.b;
                else if (d < s.size * 0.03f) img.at(x, y) = paint::mix(img.at(x, y), s.a, 0.7f);
            }
        break;
    }
}

const std::vector<Stroke> kStages[4] = {
    // forest: a dirt path between trees, grass tufts and a few flowers
    {{Layer::Ground, 0xFF1F4626, 0xFF2F6434, 0, 0, 11},
     {Layer::Path, 0xFF5E4A30, 0xFF4A5A2C, 0, 30, 12},
     {Layer::Tufts, 0xFF24542C, 0xFF3F7A3E, 520, 0, 13},
     {Layer::Dots, 0xFF8A8A5A, 0xFF7A5A6A, 90, 0, 14},
     {Layer::Rocks, 0xFF4E5250, 0xFF6E746E, 16, 7, 15},
     {Layer::Trees, 0xFF173A1E, 0xFF2E5E30, 16, 17, 16}},
    // desert: rippled dunes, a sun-bleached track, stones
    {{Layer::Ground, 0xFF7A6040, 0xFF927650, 0, 0, 21},
     {Layer::Ripples, 0xFF6A5034, 0xFFA88A5E, 0, 0, 22},
     {Layer::Path, 0xFF86704E, 0xFF7A6446, 0, 26, 23},
     {Layer::Rocks, 0xFF5A4230, 0xFF7A5E44, 22, 9, 24},
     {Layer::Dots, 0xFF6A5236, 0xFFA08660, 160, 0, 25}},
    // ice: snow fields split by frozen seams, firs on the banks
    {{Layer::Ground, 0xFF3E5A78, 0xFF58789A, 0, 0, 31},
     {Layer::Cracks, 0xFF34506E, 0xFF6A8AAE, 0, 0.9f, 32},
     {Layer::Rocks, 0xFF3A5070, 0xFF7C9CBE, 14, 8, 33},
     {Layer::Dots, 0xFF7090B4, 0xFF88A8CC, 140, 0, 34},
     {Layer::Pines, 0xFF1E3A40, 0xFF8AA8C4, 14, 12, 35}},
    // volcano: black rock with glowing seams and a lava channel
    {{Layer::Ground, 0xFF1E1618, 0xFF342628, 0, 0, 41},
     {Layer::Cracks, 0xFF3A1A16, 0xFF9A3418, 0, 0.6f, 42},
     {Layer::Path, 0xFFB0461A, 0xFF6A2414, 0, 16, 43},
     {Layer::Rocks, 0xFF2A2226, 0xFF4A3C3E, 20, 10, 44},
     {Layer::Dots, 0xFF5A3A30, 0xFF8A4A2A, 120, 0, 45}},
};

}  // namespace

void registerBackgroundArt(SpriteBank& bank) {
    // Painting all four takes longer than a start should; a battle shows one.
    for (int stage = 0; stage < 4; ++stage)
        addPainted(bank, "bg" + std::to_string(stage), kW, kH, kUnitsPerPixel, [stage] {
            Image img(kW, kH, 0xFF000000);
            for (const Stroke& s : kStages[stage]) paintLayer(img, s, kStages[stage]);
            return img;
        });
}

}  // namespace qb::art
