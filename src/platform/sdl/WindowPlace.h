#pragma once
#include <optional>
#include <string>

namespace qb {

// Where the window stood and how large it was when the player last closed it, kept in a small
// text file ("x y width height") in the data folder.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;

    // Smallest window whose texts stay readable: a quarter of the canvas (1242 x 2688).
    static constexpr int kMinWidth = 310, kMinHeight = 672;
    static constexpr int kMaxSide = 16384, kMaxOffset = 65536;
};

// Nullopt when the file is missing, unreadable or out of range (then the window takes its
// default place): a damaged file must not open a window off every screen or of no size.
std::optional<WindowPlace> readWindowPlace(const std::string& path);
// False (with a message on stderr) when the file cannot be written.
bool writeWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace qb
