/*
 * Loads a shared library through SDL and finds its functions by name; a lookup gives null while no
 * library is loaded.
 */
#include "platform/media/RuntimeLibrary.h"

#include <SDL.h>

namespace qb {

bool RuntimeLibrary::open(const char* file, std::string& why) {
    // Only the pointer is kept, so the string must outlive this object's use of it.
    file_ = file;
    handle_ = SDL_LoadObject(file);
    if (!handle_) why = std::string("cannot load ") + file + " (" + SDL_GetError() + ")";
    return handle_ != nullptr;
}

void* RuntimeLibrary::symbol(const char* name) const { return handle_ ? SDL_LoadFunction(handle_, name) : nullptr; }

}  // namespace qb
