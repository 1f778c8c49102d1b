#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/art/ArtGrid.h"
#include "platform/Image.h"

// Small painting tools shared by the monster, boss, bullet and background sets.
namespace qb::art::paint {

// A picture whose right half is the left half mirrored (front-facing creatures).
Image symmetric(const Image& leftHalf);

// The picture on a canvas one pixel larger on every side, with `colour` around its silhouette,
// so creatures stay readable over any background.
Image outlined(const Image& img, uint32_t colour);

// A grid's second animation frame: `squashRow` (when >= 0) is dropped and a blank row added on top,
// so everything above it sinks one pixel; then `rows` replace the grid's rows from `firstRow` on.
std::string framed(std::string_view grid, int squashRow, int firstRow, std::string_view rows);

// A front-facing creature (monster or boss) drawn as its left half; its second frame is the first
// with everything above `squashRow` sunk one pixel (a breath) and `patch` laid over from
// `patchRow` on.
struct Creature {
    std::string_view half;
    Palette palette;
    int squashRow = -1;
    int patchRow = 0;
    std::string_view patch = {};
};

// Frame 0 or 1 of a creature, mirrored whole and outlined in `outline`.
Image creatureFrame(const Creature& c, int frame, uint32_t outline);

// Colour arithmetic on 0xAARRGGBB.
uint32_t mix(uint32_t a, uint32_t b, float t);      // t = 0 gives a, 1 gives b (alpha too)
uint32_t withAlpha(uint32_t c, float alpha);        // alpha 0..1 replaces c's own

// A repeatable pseudo-random number in [0, 1) for integer coordinates and a seed.
float hash01(int x, int y, uint32_t seed);

// A picture painted pixel by pixel; `at(x, y)` receives pixel centres.
Image painted(int w, int h, const std::function<uint32_t(float x, float y)>& at);

}  // namespace qb::art::paint
