#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/World.h"

namespace qb::testing {

// Reads a picture back through SDL_image, a decoder independent of the one that wrote it, so a
// fault the writer and a reader could share (channel order, rows) still shows. Empty on any
// fault, with the reason in `why`.
inline std::optional<Image> readPng(const std::string& path, std::string& why) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return why = IMG_GetError(), std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return why = SDL_GetError(), std::nullopt;
    Image img(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&img.at(0, y), static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return img;
}

// The pixel of a picture of the whole canvas under canvas point `c` (origin at the centre, y up).
inline uint32_t pixelAt(const Image& img, Vec2 c) {
    float k = std::min(img.width / kCanvasWidth, img.height / kCanvasHeight);
    int x = int(img.width / 2.0f + c.x * k), y = int(img.height / 2.0f - c.y * k);
    return img.at(x, y);
}

inline uint32_t argb(Color c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace qb::testing
