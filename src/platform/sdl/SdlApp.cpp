#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "platform/World.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlText.h"

namespace qb {
namespace {

// A stall (a dragged window, a breakpoint) must not fast-forward the game by seconds.
constexpr double kLongestFrame = 0.1;

// Without a display SDL falls back to a video driver that shows nothing, and the game would run
// where no one sees it. Such a driver counts only when asked for by name (SDL_VIDEODRIVER).
bool hasDisplay() {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

SDL_Point defaultWindowSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {414, 896};
    double h = usable.h * 0.9, w = h * kCanvasWidth / kCanvasHeight;
    if (w > usable.w * 0.9) {
        w = usable.w * 0.9;
        h = w * kCanvasHeight / kCanvasWidth;
    }
    return {std::max(1, int(w)), std::max(1, int(h))};
}

void runFrames(World& world, SDL_Window* window, Renderer& renderer, int fps) {
    const double frameTime = 1.0 / std::max(1, fps);
    const double ticks = double(SDL_GetPerformanceFrequency());
    PointerFeed pointer;
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        Letterbox box = Letterbox::fit(float(w), float(h));
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return;
            pointer.handle(e, box, world.input());
        }
        Uint64 now = SDL_GetPerformanceCounter();
        world.frame(std::min(double(now - last) / ticks, kLongestFrame));
        last = now;
        world.draw(renderer);
        double spent = double(SDL_GetPerformanceCounter() - now) / ticks;
        if (spent < frameTime) SDL_Delay(Uint32((frameTime - spent) * 1000));
    }
}

}  // namespace

int runWindowed(World& world, const WindowedOptions& o) {
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started || !hasDisplay()) {
        std::cerr << "quellbarrow: no display to open a window on ("
                  << (started ? "only a video driver without a screen" : SDL_GetError())
                  << "); --headless runs without one\n";
        SDL_Quit();
        return 1;
    }
    SDL_Point size = o.width > 0 && o.height > 0 ? SDL_Point{o.width, o.height} : defaultWindowSize();
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::cerr << "quellbarrow: cannot open a window (" << SDL_GetError() << ")\n";
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 138, 299);
    int code = 1;
    {
        std::unique_ptr<SdlText> text;
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::create(window, world.sprites(), nullptr);
        if (renderer) {
            // The window shows the canvas at once, before fonts, sound and content take their time.
            renderer->beginFrame(Color::rgb(0x000000));
            renderer->endFrame();
            text = SdlText::create();
            renderer->setText(text.get());
            SdlSound sound;
            SdlServices services;
            World::Platform saved = world.platform();
            world.platform().sound = &sound;
            world.platform().renderer = renderer.get();
            world.platform().services = &services;
            if (o.start) o.start(world);
            runFrames(world, window, *renderer, o.fps);
            world.platform().sound = saved.sound;
            world.platform().renderer = saved.renderer;
            world.platform().services = saved.services;
            code = 0;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

std::string sdlPrefPath() {
    char* path = SDL_GetPrefPath("Quellbarrow", "Quellbarrow");
    if (!path) {
        std::cerr << "quellbarrow: no folder for the save data (" << SDL_GetError() << ")\n";
        return {};
    }
    std::string s(path);
    SDL_free(path);
    return s;
}

}  // namespace qb
