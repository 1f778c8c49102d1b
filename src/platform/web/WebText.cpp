/*
 * Renders text in two calls to the page: the first sends text, height and colour and gets a size
 * back, the second copies the pixels into an image of that size.
 */
#include "platform/web/WebText.h"

#include <emscripten.h>

#include <string>

namespace qb {

// HEAP32 is indexed in 4-byte elements, so the byte address is shifted right by 2.
EM_JS(void, qbMeasureText, (const char* text, int pixelHeight, int r, int g, int b, int a, int* size), {
    const s = Module.qb.measureText(UTF8ToString(text), pixelHeight, r, g, b, a);
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(void, qbCopyText, (uint32_t* pixels), { Module.qb.copyText(pixels); });

Image WebText::render(std::string_view utf8, int pixelHeight, Color color) {
    if (utf8.empty() || pixelHeight <= 0) return {};
    // A string_view need not end in a zero byte, which UTF8ToString relies on.
    const std::string text(utf8);
    int size[2] = {0, 0};
    qbMeasureText(text.c_str(), pixelHeight, color.r, color.g, color.b, color.a, size);
    Image picture(size[0], size[1]);
    if (!picture.empty()) qbCopyText(picture.pixels.data());
    return picture;
}

}  // namespace qb
