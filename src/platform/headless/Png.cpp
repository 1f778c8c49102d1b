/*
 * Builds a complete PNG in memory and then writes it out in one go: pixels become unfiltered rows,
 * zlib packs them, and chunk wraps header, data and end mark behind the signature. prepareCapture
 * readies a path beforehand and returns the obstacle it found as text, or an empty string.
 */
#include "platform/headless/Png.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace qb {
namespace {

// Most significant byte first, as PNG stores integers: 621 becomes 00 00 02 6D.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    // The length counts the data alone, while the CRC covers type and data, so it starts here.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    put32(out, uint32_t(crc));
}

}  // namespace

bool writePng(const std::string& path, const Image& image, std::string& error) {
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    // Each row: filter byte 0 (none), then R, G, B, A per pixel.
    std::vector<uint8_t> raw;
    // A 2 by 2 picture needs 2 * (1 + 8) = 18 bytes.
    raw.reserve(size_t(image.height) * (1 + size_t(image.width) * 4));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            uint32_t p = image.at(x, y);
            // Alpha sits in the top byte of a pixel but goes last in the file: 0xFF102030 becomes
            // 10 20 30 FF.
            raw.insert(raw.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
        }
    }
    // packedSize goes in as the buffer's capacity and comes back as the length used, hence the
    // later resize.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        error = "compression failed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    put32(header, uint32_t(image.width));
    put32(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter set, no interlace

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // Closing flushes the stream, so a failure that appears only then is still caught below.
    out.close();
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

std::string prepareCapture(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) return "cannot create the folder " + folder.string() + ": " + ec.message();
    if (fs::is_directory(path, ec)) return "it is a folder";
    return {};
}

}  // namespace qb
