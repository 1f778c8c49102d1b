#pragma once
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/SdlRenderer.h"

namespace qb::testing {

// A window on SDL's dummy video driver (no display needed), drawn by an SdlRenderer.
struct DummyWindow {
    DummyWindow(const SpriteBank& sprites, int width, int height) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (ok) window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (window) renderer = SdlRenderer::create(window, sprites, nullptr);
    }
    ~DummyWindow() {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace qb::testing
