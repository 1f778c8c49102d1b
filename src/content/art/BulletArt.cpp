#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/Paint.h"

// Hero and enemy bullets. Each shape is designed pointing up. Hero shots stay that way (the hero
// templates turn their pictures back by the guns' bases); enemy shots of rotation base 270 are
// turned to point left, so base 270 - atan2(vx, vy) sends them nose-first.
// Names: "heroBullet0", "heroBullet0Back", "heroBullet1Front", "heroBullet1Back_F" (F 0-4),
// "enemyBullet0", "enemyBullet1", "bossBullet0", "bossBullet1", "enemyOrbS" and "enemyBigOrbS"
// (S = stage 0-3), "enemyArrow", "enemyWave".
namespace qb::art {
namespace {

constexpr float kUnitsPerPixel = 6;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRim = 0xFF2A0A1A;
constexpr float kPi = 3.14159265f;

// Which way a finished picture points, as a clockwise turn from up in degrees.
constexpr float kUp = 0, kLeft = 270;

// A shape's colour at a pixel centre (x, y) of its upright design box.
using Shape = std::function<uint32_t(float x, float y)>;

// Three tones of a glowing shot, from its hot core out.
struct Glow {
    uint32_t core, body, edge;
};

// The w x h upright shape turned clockwise by `degrees` on a canvas just large enough for it.
Image turned(int w, int h, float degrees, const Shape& shape) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const int outW = int(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-3f));
    const int outH = int(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-3f));
    return paint::painted(outW, outH, [&](float x, float y) -> uint32_t {
        float dx = x - outW / 2.f, dy = y - outH / 2.f;
        float sx = c * dx + s * dy + w / 2.f, sy = -s * dx + c * dy + h / 2.f;
        if (sx < 0 || sy < 0 || sx >= float(w) || sy >= float(h)) return 0;
        return shape(sx, sy);
    });
}

// A streak: a point on top, full width a third of the way down, tapering into a fading tail.
Shape streak(int w, int h, Glow g) {
    return [=](float x, float y) -> uint32_t {
        float v = y / float(h), u = std::abs(x - w / 2.f) / (w / 2.f);
        float half = v < 0.3f ? v / 0.3f : 1.f - (v - 0.3f) * 0.9f;
        if (u > half) return 0;
        float fade = v < 0.55f ? 1.f : 1.f - (v - 0.55f) / 0.5f;
        uint32_t col = u < half * 0.35f ? g.core : u < half * 0.75f ? g.body : g.edge;
        return paint::withAlpha(col, std::clamp(fade, 0.25f, 1.f));
    };
}

// A diamond shard, long point up, with a bright cross through it.
Shape shard(int w, int h, Glow g) {
    return [=](float x, float y) -> uint32_t {
        float u = std::abs(x - w / 2.f) / (w / 2.f);
        float v = (y - h * 0.4f) / (y < h * 0.4f ? h * 0.4f : h * 0.6f);
        float d = u + std::abs(v);
        if (d > 1) return 0;
        if (u < 0.2f || std::abs(v) < 0.12f) return d < 0.7f ? g.core : g.body;
        return d < 0.75f ? g.body : g.edge;
    };
}

// A round shot: white centre, lit upper left, dark rim that reads on any ground.
Shape orb(int size, Glow g) {
    return [=](float x, float y) -> uint32_t {
        const float r = size / 2.f, dx = x - r, dy = y - r, d = std::hypot(dx, dy) / r;
        if (d > 1) return 0;
        if (d > 0.78f) return kRim;
        float lit = std::hypot(dx + r * 0.25f, dy + r * 0.25f) / r;
        return lit < 0.3f ? kWhite : lit < 0.55f ? g.core : d < 0.65f ? g.body : g.edge;
    };
}

// Hero 1's magic bolt: frames 0 and 1 gather the spark where it waits; from frame 2 it is a
// comet with a tail behind it, pulsing while it flies.
Shape chargedBolt(int frame) {
    static constexpr float kRadius[5] = {0.3f, 0.6f, 0.85f, 0.75f, 0.95f};
    const Glow g{0xFFFFF4FF, 0xFFD08CFF, 0xFF8A4AE8};
    return [=](float x, float y) -> uint32_t {
        const float cx = 7.5f, cy = 6.5f, radius = kRadius[frame] * 5.f;
        float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        if (d < radius * 0.45f) return kWhite;
        if (d < radius * 0.75f) return g.core;
        if (d < radius) return g.body;
        if (frame < 2) {
            float a = std::atan2(dy, dx) + float(frame) * 0.8f;
            float ray = std::pow(std::abs(std::cos(a * 2)), 12.f);  // four thin rays of gathering light
            return d < radius + 2.5f * ray ? paint::withAlpha(g.body, 0.3f + 0.6f * ray) : 0u;
        }
        // the tail narrows and fades below the head
        float along = (dy - radius * 0.3f) / 8.f, width = radius * 0.85f * std::pow(std::max(1.f - along, 0.f), 0.7f);
        if (dy > 0 && along < 1 && std::abs(dx) < width)
            return paint::withAlpha(std::abs(dx) < width * 0.45f ? g.body : g.edge, 1.f - 0.6f * along);
        return d < radius * 1.3f ? paint::withAlpha(g.edge, 0.7f) : 0u;
    };
}

// A sliver, tip up.
Shape needle(int w, int h, Glow g) {
    return [=](float x, float y) -> uint32_t {
        float v = y / float(h), u = std::abs(x - w / 2.f) / (w / 2.f);
        float half = v < 0.4f ? v / 0.4f : 1.f - (v - 0.4f) * 0.6f;
        if (u > half) return 0;
        return u < half * 0.4f ? (v < 0.5f ? kWhite : g.core) : g.body;
    };
}

// A crescent bulging up, the way it travels: a disc with a second one bitten out below it.
Shape wave(int w, int h, Glow g) {
    return [=](float x, float y) -> uint32_t {
        const float cx = w / 2.f, r = w / 2.f - 0.5f, bite = h * 0.5f;
        float outside = r - std::hypot(x - cx, y - r - 0.2f);          // > 0 inside the disc
        float inside = std::hypot(x - cx, y - r - 0.2f - bite) - r;    // > 0 clear of the bite
        if (outside < 0 || inside < 0) return 0;
        // hot along the leading edge, cooler behind it
        return outside < 1.5f ? g.core : outside < 2.5f ? g.body : g.edge;
    };
}

// A grid picture as a shape, so it can be turned like the painted ones.
Shape sampled(Image img) {
    return [img = std::move(img)](float x, float y) { return img.at(int(x), int(y)); };
}

constexpr std::string_view kArrow = R"(
..w..
.www.
.wgw.
wgggw
..s..
..s..
..s..
..s..
..s..
..s..
.rsr.
rrsrr
r.s.r
.r.r.
)";

const Palette kArrowPalette{{'w', 0xFFE8ECF4}, {'g', 0xFF8A94A8}, {'s', 0xFFB87A3A}, {'r', 0xFFE03A3A}};

// Each stage's enemy orbs take a colour that stands out from its ground.
const Glow kStageOrbs[4] = {
    {0xFFFFB8C8, 0xFFFF4A6A, 0xFFC81E44},  // forest: rose red
    {0xFFF0C8FF, 0xFFC054F0, 0xFF7A1EB8},  // desert: violet
    {0xFFFFE0A8, 0xFFFF8A2A, 0xFFD0481A},  // ice: ember orange
    {0xFFD8FFFF, 0xFF4AE8F0, 0xFF1A98C8},  // volcano: cyan
};

void addOutlined(SpriteBank& bank, std::string name, const Image& img) {
    add(bank, std::move(name), paint::outlined(img, kRim), kUnitsPerPixel);
}

}  // namespace

void registerBulletArt(SpriteBank& bank) {
    // hero 0: front streak, back streak; hero 1: front shard, charged bolt
    add(bank, "heroBullet0", turned(7, 14, kUp, streak(7, 14, {kWhite, 0xFF9AF4FF, 0xFF2AA8F0})), kUnitsPerPixel);
    add(bank, "heroBullet0Back", turned(7, 11, kUp, streak(7, 11, {kWhite, 0xFFFFF08A, 0xFFF0A020})), kUnitsPerPixel);
    add(bank, "heroBullet1Front", turned(9, 13, kUp, shard(9, 13, {kWhite, 0xFFFFA8E0, 0xFFE04AB0})), kUnitsPerPixel);
    for (int f = 0; f < 5; ++f)
        add(bank, "heroBullet1Back_" + std::to_string(f), turned(15, 15, kUp, chargedBolt(f)), kUnitsPerPixel);

    const Glow rose = kStageOrbs[0];
    addOutlined(bank, "enemyBullet0", turned(5, 14, kUp, needle(5, 14, {kWhite, 0xFFFF9AB8, 0xFFE0306A})));
    addOutlined(bank, "enemyBullet1", turned(7, 12, kLeft, shard(7, 12, {kWhite, 0xFFFFB060, 0xFFE0502A})));
    add(bank, "bossBullet0", turned(12, 12, kUp, orb(12, rose)), kUnitsPerPixel);
    const Image arrow = fromGrid(kArrow, kArrowPalette);
    addOutlined(bank, "bossBullet1", turned(arrow.width, arrow.height, kLeft, sampled(arrow)));

    for (int s = 0; s < 4; ++s) {
        add(bank, "enemyOrb" + std::to_string(s), turned(10, 10, kUp, orb(10, kStageOrbs[s])), kUnitsPerPixel);
        add(bank, "enemyBigOrb" + std::to_string(s), turned(15, 15, kUp, orb(15, kStageOrbs[s])), kUnitsPerPixel);
    }
    addOutlined(bank, "enemyArrow", arrow);
    addOutlined(bank, "enemyWave", turned(15, 10, kUp, wave(15, 10, {kWhite, 0xFFFFD040, 0xFFFF7A2A})));
}

}  // namespace qb::art
