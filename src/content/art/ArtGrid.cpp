/*
 * Builds and alters small pixel images in memory and passes the finished ones to a SpriteBank.
 * Pictures start from character grids read through a Palette, from the shape helpers or from the
 * built-in font. The transforms leave their input alone and return a new image, while the drawing
 * helpers change the one they are given. Rings, discs, rounded rectangles and lines reach the
 * image through plot and blit, so they share one clipping and alpha rule; fillRect writes its
 * pixels directly.
 */
#include "content/art/ArtGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qb::art {

// The clear characters are tested first, so a palette entry for '.' or ' ' would have no effect.
// Any other character without an entry stops the program, which makes a typing slip in a grid show
// at once.
uint32_t Palette::color(char c) const {
    if (c == '.' || c == ' ') return 0;
    for (auto& [k, v] : entries)
        if (k == c) return v;
    std::fprintf(stderr, "art: palette has no colour for '%c'\n", c);
    std::abort();
}

Palette Palette::with(std::initializer_list<std::pair<char, uint32_t>> changes) const {
    Palette p = *this;
    for (auto& [k, v] : changes) {
        // The key is copied into a capture of its own because a structured binding cannot be
        // captured by name before C++20.
        auto it = std::find_if(p.entries.begin(), p.entries.end(), [key = k](auto& e) { return e.first == key; });
        if (it != p.entries.end()) it->second = v;
        else p.entries.emplace_back(k, v);
    }
    return p;
}

// The widest row sets the width, and the cells a shorter row lacks are left as the new image had
// them.
Image fromGrid(std::string_view grid, const Palette& palette) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    while (start < grid.size()) {
        size_t end = grid.find('\n', start);
        if (end == std::string_view::npos) end = grid.size();
        std::string_view row = grid.substr(start, end - start);
        // Empty rows are dropped, so a grid may begin with a line break. A blank line inside the
        // art vanishes as well; a clear row has to be written with dots or spaces.
        if (!row.empty()) rows.push_back(row);
        start = end + 1;
    }
    size_t w = 0;
    for (auto r : rows) w = std::max(w, r.size());
    Image img(int(w), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) img.at(int(x), int(y)) = palette.color(rows[y][x]);
    return img;
}

Image mirrored(const Image& img) {
    Image out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.at(img.width - 1 - x, y) = img.at(x, y);
    return out;
}

// The sides swap, and pixel (x, y) moves to (height - 1 - y, x). In an image 3 wide and 2 high the
// top left pixel lands at (1, 0), the top right of the 2 by 3 result.
Image rotated90(const Image& img) {
    Image out(img.height, img.width);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.at(img.height - 1 - y, x) = img.at(x, y);
    return out;
}

Image padded(const Image& img, int w, int h) {
    // A size below the image's own is raised to it, so nothing is cut off. An odd remainder goes
    // to the right and bottom: 5 pixels in 8 start at column 1 and leave 2 after them.
    Image out(std::max(w, img.width), std::max(h, img.height));
    blit(out, img, (out.width - img.width) / 2, (out.height - img.height) / 2);
    return out;
}

void blit(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= dst.width) continue;
            uint32_t s = src.at(x, y);
            uint32_t a = s >> 24;
            // Skipping clear pixels also keeps oa above zero, so the division below is never by
            // zero.
            if (a == 0) continue;
            if (a == 255) { dst.at(dx, dy) = s; continue; }
            uint32_t d = dst.at(dx, dy);
            uint32_t da = (d >> 24) & 255;
            // The destination weighs by its own alpha, so a clear pixel lends no colour (no dark fringes).
            uint32_t dw = da * (255 - a) / 255, oa = a + dw;
            // Adding oa / 2 rounds to the nearest value. White at alpha 128 over opaque black has
            // dw 127 and oa 255, and each channel becomes (255 * 128 + 127) / 255 = 128. Over a
            // clear pixel dw is 0 and the channel stays 255 with alpha 128.
            auto mix = [&](int shift) {
                uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
                return ((sc * a + dc * dw + oa / 2) / oa) << shift;
            };
            dst.at(dx, dy) = (oa << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

// Pixels are replaced, alpha included, so a translucent colour does not blend here as it does in
// the other shapes. The loop bounds clip the rectangle, and a width or height of zero or less
// paints nothing.
void fillRect(Image& img, int x, int y, int w, int h, uint32_t color) {
    for (int yy = std::max(0, y); yy < std::min(img.height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(img.width, x + w); ++xx) img.at(xx, yy) = color;
}

namespace {

// Blends a single pixel by blitting a 1 by 1 image, which gives the shapes the same alpha rule as
// whole pictures.
void plot(Image& img, int x, int y, uint32_t color) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    Image dot(1, 1, color);
    blit(img, dot, x, y);
}

}  // namespace

void fillRing(Image& img, float cx, float cy, float r0, float r1, uint32_t color) {
    // Pixel centres sit at +0.5, so a disc centred on a whole number has an even width.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // With the centre at 4 and a radius of 2, the columns 2 to 5 have offsets of -1.5 to
            // 1.5, so the disc is 4 pixels wide.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d2 = dx * dx + dy * dy;
            // The outer edge is left out, so two rings that share a radius never paint the same
            // pixel twice, which would show with a translucent colour.
            if (d2 >= r0 * r0 && d2 < r1 * r1) plot(img, x, y, color);
        }
}

void fillDisc(Image& img, float cx, float cy, float r, uint32_t color) { fillRing(img, cx, cy, 0, r, color); }

void fillRoundRect(Image& img, int x, int y, int w, int h, int r, uint32_t color) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Distance into the corner square, measured from the pixel's centre.
            float dx = std::max(0.0f, std::max(r - (xx + 0.5f), (xx + 0.5f) - (w - r)));
            // Both distances are zero between the corners, so the straight edges stay whole. In a
            // 10 by 10 rectangle with r = 3 the corner pixel has 2.5 both ways, and 12.5 > 9 cuts
            // it; its neighbour gives 1.5 and 2.5, and 8.5 is painted.
            float dy = std::max(0.0f, std::max(r - (yy + 0.5f), (yy + 0.5f) - (h - r)));
            if (dx * dx + dy * dy <= float(r * r)) plot(img, x + xx, y + yy, color);
        }
}

void drawLine(Image& img, float x0, float y0, float x1, float y1, uint32_t color) {
    // One step more than the longer side keeps neighbouring points less than a pixel apart, so the
    // line has no gaps. From x = 0 to 3 there are 4 steps, which fall on columns 0, 0, 1, 2, 3,
    // and the repeat is skipped.
    int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    int lastX = -1, lastY = -1;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);
        int x = int(std::floor(x0 + (x1 - x0) * t)), y = int(std::floor(y0 + (y1 - y0) * t));
        if (x == lastX && y == lastY) continue;  // a translucent line must not darken where it revisits
        plot(img, x, y, color);
        lastX = x, lastY = y;
    }
}

// Output pixel (x, y) stands over source pixel (x - 1, y - 1), because the canvas gains a border
// of one pixel.
Image outlined(const Image& img, uint32_t color) {
    Image out(img.width + 2, img.height + 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    // Diagonal neighbours do not count, so a single solid pixel gets a plus shape
                    // and not a full square. Solid means an alpha of at least 128.
                    if (dx != 0 && dy != 0) continue;
                    int sx = x - 1 + dx, sy = y - 1 + dy;
                    near = sx >= 0 && sy >= 0 && sx < img.width && sy < img.height && (img.at(sx, sy) >> 24) >= 128;
                }
            if (near) out.at(x, y) = color;
        }
    // The outline colour also lies under the solid pixels, so the picture must be laid on last;
    // its translucent pixels let that colour through.
    blit(out, img, 1, 1);
    return out;
}

// The amount must stay within 0 to 1, or a channel could leave 0 to 255 and spill into its
// neighbours. A channel of 100 moved toward 200 by 0.25 becomes 125.
Image tinted(const Image& img, uint32_t rgb, float amount) {
    Image out = img;
    for (auto& p : out.pixels) {
        auto mix = [&](int shift) {
            float s = float((p >> shift) & 255), t = float((rgb >> shift) & 255);
            return uint32_t(s + (t - s) * amount + 0.5f) << shift;
        };
        p = (p & 0xFF000000u) | mix(16) | mix(8) | mix(0);
    }
    return out;
}

// An alpha above 1 could push the product past 255, and the shift would then drop its high bits.
// At 0.5 an alpha of 200 becomes 100.
Image faded(const Image& img, float alpha) {
    Image out = img;
    for (auto& p : out.pixels) p = (uint32_t(float(p >> 24) * alpha + 0.5f) << 24) | (p & 0xFFFFFFu);
    return out;
}

// Whole-number division repeats each source pixel: with a factor of 3, columns 0 to 2 all read
// source column 0.
Image scaledUp(const Image& img, int factor) {
    Image out(img.width * factor, img.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = img.at(x / factor, y / factor);
    return out;
}

// The negative offset brings (x, y) to the origin and blit clips the rest. A window that reaches
// past the source is allowed, and nothing is drawn in that part.
Image cropped(const Image& img, int x, int y, int w, int h) {
    Image out(w, h);
    blit(out, img, -x, -y);
    return out;
}

namespace {

// Rows of each glyph, top first; bit 4 is the leftmost column.
struct Glyph { char c; uint8_t rows[7]; };
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},                      {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},                {'+', {0, 0x04, 0x04, 0x1F, 0x04, 0x04, 0}},
    {'-', {0, 0, 0, 0x1F, 0, 0, 0}},                   {':', {0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0}},
};

// Lower-case letters are not in the table, so text has to be in capitals before it comes here; an
// unknown character stops the program.
const Glyph& glyph(char c) {
    for (auto& g : kFont)
        if (g.c == c) return g;
    std::fprintf(stderr, "art: no letter for '%c'\n", c);
    std::abort();
}

}  // namespace

Image lettering(std::string_view text, uint32_t color) {
    // Each letter takes 5 columns and a gap, and the last needs no gap: two letters make 2 * 6 - 1
    // = 11. Empty text is handled apart, since the formula would give a width of -1.
    Image out(text.empty() ? 0 : int(text.size()) * 6 - 1, 7);
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = glyph(text[i]);
        // The mask starts at the leftmost column's bit and moves one bit lower for each column to
        // the right.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (g.rows[y] & (0x10 >> x)) out.at(int(i) * 6 + x, y) = color;
    }
    return out;
}

void add(SpriteBank& bank, std::string name, Image img, float unitsPerPixel) {
    bank.add(std::move(name), std::move(img), unitsPerPixel);
}

// The painter runs later than this call, so whatever it refers to must still exist when the
// picture is first drawn.
void addPainted(SpriteBank& bank, std::string name, int w, int h, float unitsPerPixel, SpriteBank::Painter paint) {
    bank.addPainted(std::move(name), w, h, unitsPerPixel, std::move(paint));
}

}  // namespace qb::art
