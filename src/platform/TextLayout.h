#pragma once
#include <cstddef>

#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/TextRasterizer.h"

namespace qb {

// A label's text as one picture at `pixelsPerUnit` output pixels per canvas unit: the markup
// spans side by side in their colours, lines ('\n') stacked and each aligned as the label is.
Image layoutText(TextRasterizer& rasterizer, const TextDraw& t, float pixelsPerUnit);

// Where that picture lands: aligned in the label's box, centred on it vertically, turned with it.
Placement textPlacement(const TextDraw& t, int pictureWidth, int pictureHeight, float pixelsPerUnit);

}  // namespace qb
