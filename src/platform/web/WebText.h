#pragma once
#include "platform/TextRasterizer.h"

namespace qb {

// Text drawn by the page's canvas (fillText) in the fonts the game uses on the desktop, DejaVu
// Sans then IPA Gothic, where the browser has them, else its own sans-serif: nothing to download.
class WebText final : public TextRasterizer {
public:
    Image render(std::string_view utf8, int pixelHeight, Color color) override;
};

}  // namespace qb
