#include "platform/image/PngFile.h"

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <vector>

namespace qb {

bool writePng(const std::string& path, const Image& image, std::string& error) {
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    // Bytes in file order, so the result does not depend on this machine's byte order.
    std::vector<uint8_t> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (uint32_t p : image.pixels)
        rgba.insert(rgba.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), png_int_32(image.width) * 4, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool prepareCapture(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        std::cerr << "quellbarrow: cannot create the folder " << folder.string() << ": " << ec.message() << "\n";
        return false;
    }
    if (fs::is_directory(path, ec)) {
        std::cerr << "quellbarrow: cannot write the picture " << path << ": it is a folder\n";
        return false;
    }
    // An older picture goes now, so that a picture found here after a failed write is not taken
    // for this capture's.
    fs::remove(path, ec);
    if (ec) {
        std::cerr << "quellbarrow: cannot replace the picture " << path << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace qb
