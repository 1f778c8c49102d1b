#pragma once
#include <cstddef>
#include <memory>

#include "platform/TextRasterizer.h"

namespace qb {

// Text through SDL_ttf with a chain of fonts found by fontconfig: a Latin one, then a Japanese
// one. SDL_ttf has no fallback of its own, so each character takes the first font that has it.
// Needs no video subsystem, so runs without a window can use it for screenshots.
class SdlText final : public TextRasterizer {
public:
    // Null, with the reason on stderr, when no usable font is installed.
    static std::unique_ptr<SdlText> create();
    ~SdlText() override;

    Image render(std::string_view utf8, int pixelHeight, Color color) override;
    bool provides(char32_t c) const;   // some font of the chain has this character

private:
    struct Fonts;
    explicit SdlText(std::unique_ptr<Fonts> fonts);
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace qb
