#include "platform/media/Media.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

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

const MediaBackends* loadMediaFrom(const std::string& path, std::string& error) {
    // Lazy: of the libraries' thousands of functions the game calls a few dozen. Never closed:
    // SDL_mixer's and FluidSynth's threads and fontconfig's caches outlive any one user.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error = std::string("sound and text libraries not found: ") + dlerror();
        return nullptr;
    }
    using Entry = const MediaBackends* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, kMediaEntry));
    if (!entry) {
        error = "sound and text libraries not found: " + path + " has no " + kMediaEntry;
        dlclose(module);
        return nullptr;
    }
    return entry();
}

}  // namespace qb
