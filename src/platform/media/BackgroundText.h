#pragma once
#include <future>
#include <memory>
#include <string>

#include "platform/TextRasterizer.h"

namespace qb {

// The media module's text, loaded on a thread of its own from construction (the module, then
// fontconfig and the fonts, together some 15 ms) while the game sets up; the first text drawn
// waits for it. Without the module or a font, texts are left out, said once on stderr.
class BackgroundText final : public TextRasterizer {
public:
    // `without`: what the message says the program does without texts.
    explicit BackgroundText(std::string without);

    Image render(std::string_view utf8, int pixelHeight, Color color) override;

private:
    std::future<std::unique_ptr<TextRasterizer>> loading_;   // std::async's: waits for the thread when destroyed
    std::unique_ptr<TextRasterizer> text_;
};

}  // namespace qb
