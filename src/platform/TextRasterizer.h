#pragma once
#include <string_view>

#include "platform/Image.h"
#include "platform/Math.h"

namespace qb {

// Turns a run of UTF-8 text into pixels (white-on-transparent is fine; the colour is given).
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // `pixelHeight`: the font size in output pixels. Returns an empty image for empty text.
    virtual Image render(std::string_view utf8, int pixelHeight, Color color) = 0;
};

}  // namespace qb
