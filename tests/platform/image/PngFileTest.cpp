/*
 * Checks writePng in both directions: pictures written to disk must come back from readPng with
 * equal size and pixels, and writes that cannot work must return false with a reason. Each test
 * works in its own folder, made by freshDir and removed at the end.
 */
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/image/PngRead.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// The folder is created here because writePng does not make missing folders, as the failure cases
// show.
fs::path freshDir(const std::string& name) {
    // One folder per process: other builds may run these tests at the same time.
    auto dir = fs::path(::testing::TempDir()) / ("qb_png_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Every channel takes many values, so a swapped channel, a lost row or a dropped alpha shows.
Image gradient(int w, int h) {
    Image img(w, h);
    // Alpha, red, green and blue each follow their own formula, cut to 8 bits. Pixel (1, 2) has
    // alpha 37 + 22 = 59, red 7, green 26 and blue 1 ^ 2 = 3, or 0x3b071a03.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = uint32_t((x * 37 + y * 11) & 0xff) << 24 | uint32_t(x * 7 & 0xff) << 16 |
                           uint32_t(y * 13 & 0xff) << 8 | uint32_t((x ^ y) & 0xff);
    return img;
}

TEST(PngFile, WrittenPictureReadsBackToTheSamePixels) {
    Image corners(2, 2);
    corners.at(0, 0) = 0xffff0000;
    corners.at(1, 0) = 0x00123456;   // fully clear, colour kept all the same
    corners.at(0, 1) = 0x800000ff;
    corners.at(1, 1) = 0xffffffff;
    struct Case { const char* name; Image image; };
    // The gradients go past 256 in one direction each, so a width or height cut to one byte would
    // show.
    const Case cases[] = {
        {"one pixel", Image(1, 1, 0xff102030)},
        {"corners", corners},
        {"wide gradient", gradient(301, 3)},
        {"tall gradient", gradient(5, 257)},
    };
    auto dir = freshDir("roundtrip");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the file name, so names must be unique and valid in a path.
        auto path = (dir / (std::string(c.name) + ".png")).string();
        std::string error;
        ASSERT_TRUE(writePng(path, c.image, error)) << error;
        std::string why;
        auto back = testing::readPng(path, why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->width, c.image.width);
        EXPECT_EQ(back->height, c.image.height);
        // Compares whole pixels, including the colour under zero alpha, so colours must not be
        // premultiplied or cleared on the way.
        EXPECT_EQ(back->pixels, c.image.pixels);
    }
    fs::remove_all(dir);
}

TEST(PngFile, FailedWriteIsReportedWithItsReason) {
    auto dir = freshDir("blocked");
    fs::create_directories(dir / "folder.png");
    std::ofstream(dir / "file") << "not a folder";
    struct Case { const char* name; fs::path path; Image image; };
    // The folder and the plain file made above block the last two paths; the first path is
    // writable, so there the picture itself is the reason.
    const Case cases[] = {
        {"empty picture", dir / "empty.png", Image()},
        {"missing folder", dir / "missing" / "shot.png", Image(2, 2, 0xffffffff)},
        {"inside a file", dir / "file" / "shot.png", Image(2, 2, 0xffffffff)},
        {"onto a folder", dir / "folder.png", Image(2, 2, 0xffffffff)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(writePng(c.path.string(), c.image, error));
        EXPECT_FALSE(error.empty());
        // Asks for a regular file and not for mere existence, since in the last case a folder
        // stands at the path. A failed write must not leave a partial picture behind.
        EXPECT_FALSE(fs::is_regular_file(c.path));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qb
