#include "platform/media/Media.h"

#include <filesystem>
#include <system_error>

#include "platform/media/RuntimeLibrary.h"

namespace qb {

namespace fs = std::filesystem;

// Full paths rather than a run path: a run path on the program would be searched first for every
// library it links, at each start.
std::vector<std::string> mediaPlaces() {
    std::vector<std::string> places;
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.push_back((program.parent_path() / kMediaModule).string());
    places.push_back((fs::path(QB_MEDIA_BUILD_DIR) / kMediaModule).string());
    return places;
}

const MediaBackends* loadMedia(std::string& error) {
    std::vector<std::string> places = mediaPlaces();
    for (const std::string& place : places) {
        std::error_code ec;
        if (fs::exists(place, ec)) return loadMediaFrom(place, error);
    }
    error = std::string("sound and text libraries not found: no ") + kMediaModule + " in";
    for (const std::string& place : places) error += " " + fs::path(place).parent_path().string();
    return nullptr;
}

// Never closed: SDL_mixer's and FluidSynth's threads and fontconfig's caches outlive any one user.
const MediaBackends* loadMediaFrom(const std::string& path, std::string& error) {
    RuntimeLibrary module;
    const MediaBackends* (*entry)() = nullptr;
    std::string why;
    if (!module.open(path.c_str(), why) || !module.bind(entry, kMediaEntry, why)) {
        error = "sound and text libraries not found: " + why;
        return nullptr;
    }
    return entry();
}

}  // namespace qb
