#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"

// Registers:
//   hitL_F        hit sparks, look L 0-2 (0 front shots, 1 hero 1's magic, 2 hero 0's back shot), F 0-2
//   explosion_F   a monster's explosion, F 0-4
//   magicCircle   the circle of a summoning (one picture; its animation spins it)
//   warning_plate the boss warning sign, "WARNING" between hazard stripes
//   levelup_plate the level-up pop-up, "LEVEL UP!" on a ribbon
namespace qb::art {

namespace {

constexpr float kPi = 3.14159265f;

struct Glow { uint32_t core, mid, outer; };
constexpr Glow kSparkLooks[3] = {
    {0xFFFFFFFF, 0xFFFFE45A, 0xFFFF9A20},
    {0xFFFFFFFF, 0xFF86F2FF, 0xFF4A7AFF},
    {0xFFFFFFFF, 0xFFFF9A6A, 0xFFE0304A},
};

void rays(Image& img, float cx, float cy, int count, float r0, float r1, float turn, uint32_t color) {
    for (int i = 0; i < count; ++i) {
        float a = turn + 2 * kPi * float(i) / float(count);
        drawLine(img, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a),
                 color);
    }
}

// A spark: a hot point, a star that bursts, a few embers left over.
Image spark(const Glow& g, int frame) {
    Image img(16, 16);
    const float c = 8;
    if (frame == 0) {
        rays(img, c, c, 4, 0, 4.5f, 0, g.mid);
        fillDisc(img, c, c, 3, g.mid);
        fillDisc(img, c, c, 1.8f, g.core);
    } else if (frame == 1) {
        fillRing(img, c, c, 5, 6.5f, (g.outer & 0xFFFFFF) | 0xA0000000);
        rays(img, c, c, 8, 2, 7.5f, kPi / 8, g.mid);
        rays(img, c, c, 4, 0, 5, 0, g.core);
        fillDisc(img, c, c, 2.2f, g.core);
    } else {
        for (int i = 0; i < 6; ++i) {
            float a = 2 * kPi * float(i) / 6 + 0.4f;
            fillDisc(img, c + 6 * std::cos(a), c + 6 * std::sin(a), 1, (g.outer & 0xFFFFFF) | 0xC0000000);
        }
        fillDisc(img, c, c, 1.5f, (g.mid & 0xFFFFFF) | 0x80000000);
    }
    return img;
}

// A fireball that swells, breaks into puffs of smoke and thins away.
Image explosion(int frame) {
    Image img(32, 32);
    const float c = 16;
    const uint32_t white = 0xFFFFFFFF, yellow = 0xFFFFE060, orange = 0xFFFF8A20, red = 0xFFD83A1A,
                   smoke = 0xFF5A4A52, smokeLight = 0xFF8A7A80;
    auto puffs = [&](float dist, float r, uint32_t color, float turn) {
        for (int i = 0; i < 7; ++i) {
            float a = turn + 2 * kPi * float(i) / 7;
            float d = dist * (i % 2 ? 0.8f : 1.0f);
            fillDisc(img, c + d * std::cos(a), c + d * std::sin(a), r * (i % 3 ? 1.0f : 0.8f), color);
        }
    };
    switch (frame) {
        case 0:
            rays(img, c, c, 8, 3, 10, 0, yellow);
            fillDisc(img, c, c, 6, yellow);
            fillDisc(img, c, c, 4, white);
            break;
        case 1:
            puffs(7, 5, red, 0.3f);
            fillDisc(img, c, c, 10, orange);
            puffs(5, 4, yellow, 0.8f);
            fillDisc(img, c, c, 5, white);
            break;
        case 2:
            puffs(10, 5.5f, smoke, 0.1f);
            puffs(8, 5, red, 0.5f);
            fillDisc(img, c, c, 10, orange);
            fillDisc(img, c - 1, c - 1, 6, yellow);
            fillDisc(img, c - 1, c - 1, 2.5f, white);
            break;
        case 3:
            puffs(11, 5, smoke, 0.2f);
            puffs(10, 3.5f, smokeLight, 0.6f);
            fillDisc(img, c, c, 8, red);
            fillDisc(img, c, c, 5, orange);
            fillDisc(img, c, c, 3, smokeLight);
            break;
        default:
            puffs(12, 3.5f, 0xA05A4A52, 0.3f);
            puffs(12, 2, 0xC08A7A80, 0.7f);
            break;
    }
    return img;
}

Image summonCircle() {
    Image img(48, 48);
    const float c = 24;
    const uint32_t line = 0xFFE46CFF, bright = 0xFFFFD0FF, glow = 0x50B040FF;
    fillDisc(img, c, c, 23.5f, glow);
    fillRing(img, c, c, 22, 23.5f, line);
    fillRing(img, c, c, 18, 19, line);
    fillRing(img, c, c, 10, 11, line);
    // Two triangles make the star; points on the inner ring.
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) {
            float a0 = -kPi / 2 + t * kPi / 3 + 2 * kPi * float(i) / 3, a1 = a0 + 2 * kPi / 3;
            drawLine(img, c + 18 * std::cos(a0), c + 18 * std::sin(a0), c + 18 * std::cos(a1),
                     c + 18 * std::sin(a1), line);
        }
    // Runes between the outer rings, unlike one another so the turning shows.
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * float(i) / 12 + 0.13f;
        float x = c + 20.7f * std::cos(a), y = c + 20.7f * std::sin(a);
        if (i % 3 == 0) fillDisc(img, x, y, 1.2f, bright);
        else drawLine(img, x - std::sin(a), y + std::cos(a), x + std::sin(a) * (i % 2), y - std::cos(a), bright);
    }
    fillDisc(img, c, c, 3, line);
    fillDisc(img, c, c, 1.5f, bright);
    return img;
}

// Hazard stripes with a warning triangle at each end and the word between them.
Image warningPlate() {
    const int w = 124, h = 28;
    Image img(w, h, 0xFF1A0A10);
    fillRect(img, 0, 5, w, h - 10, 0xFFB01828);
    fillRect(img, 0, 6, w, 1, 0xFFE04050);
    for (int y : {1, h - 5})
        for (int x = 0; x < w; ++x)
            for (int r = 0; r < 4; ++r)
                img.at(x, y + r) = ((x + r) / 4) % 2 ? 0xFFFFD020 : 0xFF1A0A10;
    Image word = scaledUp(lettering("WARNING", 0xFFFFF2E0), 2);
    blit(img, outlined(word, 0xFF400810), (w - word.width) / 2 - 1, (h - word.height) / 2 - 1);
    for (int x : {4, w - 18}) {
        for (int r = 0; r < 12; ++r) fillRect(img, x + 7 - (r + 1) / 2, 8 + r, r + 1, 1, 0xFFFFD020);
        fillRect(img, x + 6, 11, 2, 5, 0xFF1A0A10);
        fillRect(img, x + 6, 17, 2, 2, 0xFF1A0A10);
    }
    return img;
}

Image levelUpPlate() {
    const int w = 64, h = 15;
    Image img(w, h);
    const uint32_t dark = 0xFF0E3A2A, ribbon = 0xFF2AB070, light = 0xFF6AE0A0;
    // Ribbon tails, then the band over them.
    for (int x : {0, w - 8}) fillRect(img, x, 5, 8, 8, dark);
    fillRect(img, 1, 6, 6, 6, ribbon);
    fillRect(img, w - 7, 6, 6, 6, ribbon);
    img.at(0, 12) = img.at(w - 1, 12) = 0;
    fillRect(img, 5, 1, w - 10, 12, dark);
    fillRect(img, 6, 2, w - 12, 10, ribbon);
    fillRect(img, 6, 2, w - 12, 1, light);
    Image word = lettering("LEVEL UP!", 0xFFFFF07A);
    blit(img, outlined(word, dark), (w - word.width) / 2 - 1, 3);
    return img;
}

}  // namespace

void registerEffectArt(SpriteBank& bank) {
    for (int look = 0; look < 3; ++look)
        for (int f = 0; f < 3; ++f)
            add(bank, "hit" + std::to_string(look) + "_" + std::to_string(f), spark(kSparkLooks[look], f), 5);
    for (int f = 0; f < 5; ++f) add(bank, "explosion_" + std::to_string(f), explosion(f), 5);
    add(bank, "magicCircle", summonCircle(), 4);
    add(bank, "warning_plate", warningPlate(), 7);
    add(bank, "levelup_plate", levelUpPlate(), 5);
}

}  // namespace qb::art
