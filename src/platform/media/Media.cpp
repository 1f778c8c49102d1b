#include "platform/media/Media.h"

#include <dlfcn.h>

namespace qb {

const MediaBackends* loadMedia(std::string& error, const char* file) {
    // Lazy: of the libraries' thousands of functions the game calls a few dozen. Never closed:
    // SDL_mixer's and FluidSynth's threads and fontconfig's caches outlive any one user.
    void* module = dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error = std::string("sound and text libraries not found: ") + dlerror();
        return nullptr;
    }
    using Entry = const MediaBackends* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, kMediaEntry));
    if (!entry) {
        error = std::string("sound and text libraries not found: ") + file + " has no " + kMediaEntry;
        dlclose(module);
        return nullptr;
    }
    return entry();
}

}  // namespace qb
