/*
 * Lets tests look at pictures independently of the code that writes them: readPng decodes a file
 * into an Image, and pixelAt and argb help compare its pixels. Decoding walks the chunks, joins
 * the image data, inflates it in one go and then rebuilds the rows from top to bottom, since a row
 * may depend on the one above.
 */
#pragma once
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/World.h"

namespace qb::testing {

// Reads back an 8-bit RGBA PNG: checks the signature, every chunk's CRC and the header, inflates
// the data and undoes the row filters. Empty on any fault, with the reason in `why`.
inline std::optional<Image> readPng(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), {});
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return why = "bad signature", std::nullopt;
    // Reads four bytes without a bounds check; callers must first make sure that they lie within
    // the file.
    auto be32 = [&](size_t at) { return uint32_t(f[at]) << 24 | uint32_t(f[at + 1]) << 16 | uint32_t(f[at + 2]) << 8 | f[at + 3]; };
    size_t at = 8;
    int w = 0, h = 0;
    std::vector<uint8_t> packed;
    bool sawHeader = false, sawEnd = false;
    // A chunk has 4 bytes of length, 4 of type, the data and 4 of CRC, so even an empty one needs
    // 12 bytes.
    while (at + 12 <= f.size() && !sawEnd) {
        uint32_t len = be32(at);
        if (at + 12 + len > f.size()) return why = "truncated chunk", std::nullopt;
        std::string type(f.begin() + long(at) + 4, f.begin() + long(at) + 8);
        const uint8_t* data = &f[at + 8];
        // The CRC covers the type and the data but not the length, hence len + 4 bytes starting at
        // the type.
        if (crc32(0, &f[at + 4], uInt(len + 4)) != be32(at + 8 + len)) return why = "bad CRC in " + type, std::nullopt;
        if (type == "IHDR") {
            if (len != 13) return why = "bad IHDR length", std::nullopt;
            w = int(be32(at + 8));
            h = int(be32(at + 12));
            if (data[8] != 8 || data[9] != 6 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return why = "not 8-bit RGBA, deflate, no interlace", std::nullopt;
            sawHeader = true;
        } else if (type == "IDAT") {
            // Image data may be split over several chunks that form a single zlib stream, so the
            // pieces are joined before inflating.
            packed.insert(packed.end(), data, data + len);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        // Chunks of other types are passed over once their CRC has been checked.
        at += 12 + len;
    }
    if (!sawHeader || !sawEnd || w <= 0 || h <= 0) return why = "missing IHDR or IEND", std::nullopt;
    const size_t stride = size_t(w) * 4;
    // Each row is stored with one filter byte in front. A 2 by 2 picture takes 2 * (8 + 1) = 18
    // bytes, and any other inflated size is refused.
    std::vector<uint8_t> raw(size_t(h) * (stride + 1));
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
        return why = "bad image data", std::nullopt;
    // The row above the first one counts as zeros.
    std::vector<uint8_t> prev(stride, 0), row(stride);
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = &raw[size_t(y) * (stride + 1)];
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are the same channel of the pixel to the left, above, and above left;
            // the left one is 4 bytes back and counts as 0 for the first pixel.
            int a = i >= 4 ? row[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
            int pred = 0;
            switch (src[0]) {
            case 0: break;
            case 1: pred = a; break;
            case 2: pred = b; break;
            case 3: pred = (a + b) / 2; break;
            case 4: {
                // Takes the neighbour closest to a + b - c, with ties going to a, then b. For a =
                // 10, b = 20, c = 12 the target is 18, so b is chosen.
                int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default: return why = "bad filter", std::nullopt;
            }
            // The sum wraps at 256 on purpose, as the filters work modulo 256.
            row[i] = uint8_t(src[1 + i] + pred);
        }
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &row[size_t(x) * 4];
            // The file holds R, G, B, A, while an Image pixel is packed as ARGB.
            img.at(x, y) = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
        prev = row;
    }
    return img;
}

// The pixel of a picture of the whole canvas under canvas point `c` (origin at the centre, y up).
inline uint32_t pixelAt(const Image& img, Vec2 c) {
    // The smaller ratio keeps the whole canvas in the picture. At half size in a 621 by 1344
    // picture, point (50, 200) becomes pixel (335, 572). Points must lie on the canvas, as nothing
    // is clamped here.
    float k = std::min(img.width / kCanvasWidth, img.height / kCanvasHeight);
    int x = int(img.width / 2.0f + c.x * k), y = int(img.height / 2.0f - c.y * k);
    return img.at(x, y);
}

inline uint32_t argb(Color c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

}  // namespace qb::testing
