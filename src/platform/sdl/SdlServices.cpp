#include "platform/sdl/SdlServices.h"

#include <SDL.h>

#include <iostream>

namespace qb {

// SDL_OpenURL hands the address to the system's opener directly, never through a shell.
void SdlServices::openAddress(const std::string& address) {
    Services::openAddress(address);
    if (SDL_OpenURL(address.c_str()) != 0)
        std::cerr << "quellbarrow: cannot open " << address << ": " << SDL_GetError() << "\n";
}

}  // namespace qb
