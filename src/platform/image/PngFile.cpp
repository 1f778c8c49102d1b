#include "platform/image/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

namespace qb {

bool writePng(const std::string& path, const Image& image, std::string& error) {
    error.clear();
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
    // Our own stream: libpng's file writer removes whatever path it failed to write, a device
    // such as /dev/full included.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    errno = 0;
    const bool written = png_image_write_to_stdio(&png, file, 0, rgba.data(), png_int_32(image.width) * 4, nullptr);
    // The system's reason ("No space left on device") says more than libpng's "Write Error".
    if (!written) error = std::ferror(file) && errno ? std::strerror(errno) : png.message;
    png_image_free(&png);
    if (std::fclose(file) != 0 && written) error = std::strerror(errno);
    if (!error.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) std::filesystem::remove(path, ec);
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
    const fs::file_status st = fs::symlink_status(path, ec);
    if (fs::is_directory(st)) return "it is a folder";
    // Only an older picture goes: a device, a pipe or a link is written through or fails.
    if (fs::is_regular_file(st)) {
        fs::remove(path, ec);
        if (ec) return "cannot replace the older picture: " + ec.message();
    }
    return {};
}

}  // namespace qb
