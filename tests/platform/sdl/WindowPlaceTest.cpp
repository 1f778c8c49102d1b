/*
 * Checks that a window's position and size written to a text file read back the same, and that a
 * damaged, out-of-range or missing file reads as no place at all. Each test takes its path from
 * placeFile, which keeps files in a folder named after the process, so two runs at once do not
 * overwrite each other. A write that cannot succeed must return false and say so on stderr.
 */
#include "platform/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace qb {
namespace {

std::string placeFile(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("qb_place_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(WindowPlace, AWrittenPlaceReadsBack) {
    const std::string file = placeFile("back.txt");
    ASSERT_TRUE(writeWindowPlace(file, {-20, 40, 500, 1000}));
    auto p = readWindowPlace(file);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, -20);
    EXPECT_EQ(p->y, 40);
    EXPECT_EQ(p->width, 500);
    EXPECT_EQ(p->height, 1000);
    ASSERT_TRUE(writeWindowPlace(file, {1, 2, 400, 900}));   // replaces the old one whole
    EXPECT_EQ(readWindowPlace(file)->width, 400);
    // No side file with this suffix may stay behind once a write has returned.
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
}

TEST(WindowPlace, ADamagedOrOutOfRangeFileIsIgnored) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"10 20 500 1000\n", true},
        {"10 20 310 672", true},             // the minimum itself
        {"10 20 309 1000\n", false},         // narrower than readable
        {"10 20 500 671\n", false},
        {"10 20 500 99999\n", false},
        {"99999999 20 500 1000\n", false},   // off every screen
        {"10 20 500\n", false},
        {"10 20 500 1000 7\n", false},
        {"ten 20 500 1000\n", false},
        {"", false},
    };
    // Each case overwrites the same file. The unnamed stream closes at the end of its statement,
    // so the text is in the file before it is read.
    for (const auto& c : cases) {
        const std::string file = placeFile("case.txt");
        std::ofstream(file) << c.text;
        EXPECT_EQ(readWindowPlace(file).has_value(), c.read) << c.text;
    }
    EXPECT_FALSE(readWindowPlace(placeFile("missing.txt")));
}

TEST(WindowPlace, AFolderThatCannotHoldTheFileFailsAloud) {
    // placeFile creates only the folder of the process, so this deeper one does not exist.
    const std::string file = placeFile("no-such-folder") + "/window.txt";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(writeWindowPlace(file, {0, 0, 500, 1000}));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot keep the window's place"), std::string::npos);
}

}  // namespace
}  // namespace qb
