#include "platform/image/PngFile.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

namespace qb {

namespace {

void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// False when libpng gives up (the reason is in its error string).
bool encode(png_structp png, png_infop info, FILE* file, const Image& image, std::vector<uint8_t>& row) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);   // one filter: no per-row choosing
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* out = row.data();
        for (int x = 0; x < image.width; ++x, out += 4) {
            uint32_t p = image.at(x, y);
            out[0] = uint8_t(p >> 16), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p), out[3] = uint8_t(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

// Written with the fastest compression: a screenshot is written while its run waits, and the
// files are a little larger for it, not different in what they show.
bool writePng(const std::string& path, const Image& image, std::string& error) {
    error.clear();
    if (image.empty()) {
        error = "the picture is empty";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // Bytes in file order, so the result does not depend on this machine's byte order.
    std::vector<uint8_t> row(size_t(image.width) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    errno = 0;
    bool written = png && info && encode(png, info, file, image, row);
    if (!png || !info) error = "out of memory";
    // The system's reason ("No space left on device") says more than libpng's "Write Error".
    if (!written && std::ferror(file) && errno) error = std::strerror(errno);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (std::fclose(file) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    // No half-written picture is left to be taken for a whole one. Only a regular file is ours to
    // remove: run as root, removing the path would take a device such as /dev/full with it.
    if (!written) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
            std::filesystem::remove(path, ec);
    }
    return written;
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
