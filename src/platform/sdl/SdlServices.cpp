#include "platform/sdl/SdlServices.h"

#include <SDL.h>

#include <iostream>

namespace qb {

void SdlServices::share(const std::string& text, const std::string& link, const std::string& picture) {
    Services::share(text, link, picture);
    std::string clip = link.empty() ? text : text + "\n" + link;
    if (SDL_SetClipboardText(clip.c_str()) != 0)
        std::cerr << "quellbarrow: cannot put the share text on the clipboard: " << SDL_GetError() << "\n";
}

// SDL_OpenURL hands the address to the system's opener directly, never through a shell.
void SdlServices::openAddress(const std::string& address) {
    Services::openAddress(address);
    if (SDL_OpenURL(address.c_str()) != 0)
        std::cerr << "quellbarrow: cannot open " << address << ": " << SDL_GetError() << "\n";
}

}  // namespace qb
