/*
 * Turns a label's marked-up text into one picture and works out where that picture goes on the
 * canvas. layoutText takes coloured spans from parseMarkup, rasterizes the runs between line
 * breaks one by one, measures the lines and then copies the pieces into a single image.
 * textPlacement converts that image's pixel size back to canvas units, so it needs the same
 * pixelsPerUnit the image was made with.
 */
#include "platform/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Widgets.h"

namespace qb {
namespace {

struct Line {
    std::vector<Image> pieces;
    int width = 0;
};

int alignedX(Align align, int room) {
    switch (align) {
    case Align::Left: return 0;
    case Align::Center: return room / 2;
    case Align::Right: return room;
    }
    return 0;
}

}  // namespace

Image layoutText(TextRasterizer& rasterizer, const TextDraw& t, float pixelsPerUnit) {
    int pixelHeight = std::max(1, int(std::lround(t.fontSize * pixelsPerUnit)));
    std::vector<TextSpan> spans;
    parseMarkup(t.text, t.color, spans);

    std::vector<Line> lines(1);
    int lineHeight = 0;
    for (const TextSpan& span : spans) {
        std::string_view rest = span.text;
        while (true) {
            // A line break starts a new line, but the end of a span does not, so one line can hold
            // pieces of several colours. For "a\nb" the first pass takes "a" and the second "b";
            // without a break, substr takes the whole rest.
            size_t nl = rest.find('\n');
            std::string_view piece = rest.substr(0, nl);
            if (!piece.empty()) {
                Image img = rasterizer.render(piece, pixelHeight, span.color);
                if (!img.empty()) {
                    lines.back().width += img.width;
                    lineHeight = std::max(lineHeight, img.height);
                    lines.back().pieces.push_back(std::move(img));
                }
            }
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(nl + 1);
        }
    }
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    if (width == 0) return {};

    // Lines share the height of the tallest piece, so an empty line between two others still takes
    // up a full line.
    Image out(width, lineHeight * int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = alignedX(t.align, width - lines[i].width);
        int top = int(i) * lineHeight;
        for (const Image& piece : lines[i].pieces) {
            for (int y = 0; y < piece.height; ++y)
                std::copy_n(&piece.pixels[size_t(y) * piece.width], piece.width, &out.at(x, top + y));
            x += piece.width;
        }
    }
    return out;
}

Placement textPlacement(const TextDraw& t, int pictureWidth, int pictureHeight, float pixelsPerUnit) {
    Vec2 size{pictureWidth / pixelsPerUnit, pictureHeight / pixelsPerUnit};
    // The aligned edge of the text sits on the box's edge (an unbounded box is its centre line).
    float spare = t.place.size.x - size.x;
    // For a box 200 wide and text 120 wide, spare is 80: left alignment shifts the centre by -40,
    // which puts the text's left edge at -100, the box's edge. With a box width of 0, spare is
    // -120 and the shift +60, so the text starts at the centre line.
    float offset = t.align == Align::Left ? -spare / 2 : t.align == Align::Right ? spare / 2 : 0;
    float a = t.place.rotation * kDegToRad;
    Placement p;
    p.center = t.place.center + Vec2{std::cos(a), std::sin(a)} * offset;
    p.size = size;
    p.rotation = t.place.rotation;
    return p;
}

}  // namespace qb
