/*
 * Keeps the window's place as one line of four integers and takes it back only when it is complete
 * and within the limits of WindowPlace.
 */
#include "platform/sdl/WindowPlace.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace qb {

std::optional<WindowPlace> readWindowPlace(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    long long x, y, w, h;
    if (!(in >> x >> y >> w >> h)) return std::nullopt;
    std::string rest;
    // A fifth token, as in "10 20 400 800 x", rejects the whole file.
    if (in >> rest) return std::nullopt;
    auto within = [](long long v, long long lo, long long hi) { return v >= lo && v <= hi; };
    // Checked while still long long, so the narrowing to int below cannot lose digits. Limits are
    // inclusive: a width of 310 passes, 309 does not.
    if (!within(x, -WindowPlace::kMaxOffset, WindowPlace::kMaxOffset) ||
        !within(y, -WindowPlace::kMaxOffset, WindowPlace::kMaxOffset) ||
        !within(w, WindowPlace::kMinWidth, WindowPlace::kMaxSide) ||
        !within(h, WindowPlace::kMinHeight, WindowPlace::kMaxSide))
        return std::nullopt;
    return WindowPlace{int(x), int(y), int(w), int(h)};
}

bool writeWindowPlace(const std::string& path, const WindowPlace& p) {
    // Written beside, then moved over: a crash mid-write leaves the old place, not half a line.
    const std::string temporary = path + ".new";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << p.x << ' ' << p.y << ' ' << p.width << ' ' << p.height << '\n';
        // Stream errors stick, so this one test also catches a failed open or write.
        if (!out.flush()) {
            std::cerr << "quellbarrow: cannot keep the window's place in " << path << "\n";
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "quellbarrow: cannot keep the window's place in " << path << "\n";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace qb
