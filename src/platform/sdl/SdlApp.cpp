#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/World.h"
#include "platform/headless/RecordingSound.h"
#include "platform/media/BackgroundText.h"
#include "platform/media/Media.h"
#include "platform/sdl/KeyFeed.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/WindowPlace.h"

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

// A remembered place counts only while some display still shows the window's middle and can
// hold the whole window.
bool onSomeDisplay(const WindowPlace& p) {
    SDL_Point middle{p.x + p.width / 2, p.y + p.height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds))
            return p.width <= bounds.w && p.height <= bounds.h;
    }
    return false;
}

void keepPlace(SDL_Window* window, const std::string& file) {
    if (file.empty() || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED |
                                                        SDL_WINDOW_FULLSCREEN)))
        return;
    WindowPlace p;
    SDL_GetWindowPosition(window, &p.x, &p.y);
    SDL_GetWindowSize(window, &p.width, &p.height);
    writeWindowPlace(file, p);
}

void setIcon(SDL_Window* window, World& world, const std::string& spriteName) {
    if (spriteName.empty()) return;
    Sprite s = world.sprites().find(spriteName);
    if (!s.valid()) return;
    const Image& image = world.sprites().image(s.id);
    // Image pixels are 0xAARRGGBB words, which is SDL's ARGB8888.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void feedWindowEvent(SDL_Window* window, const SDL_WindowEvent& e, Input& input) {
    switch (e.event) {
    // Window managers honour the minimum as a hint, and without one nothing does: texts below it
    // would be unreadable, so the window grows back.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (e.data1 < WindowPlace::kMinWidth || e.data2 < WindowPlace::kMinHeight)
            SDL_SetWindowSize(window, std::max(e.data1, WindowPlace::kMinWidth), std::max(e.data2, WindowPlace::kMinHeight));
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: input.focusChanged(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: input.focusChanged(true); break;
    default: break;
    }
}

void runFrames(World& world, SDL_Window* window, Renderer& renderer, const WindowedOptions& o) {
    const double frameTime = 1.0 / std::max(1, o.fps);
    const double ticks = double(SDL_GetPerformanceFrequency());
    PointerFeed pointer;
    KeyFeed keys;
    Uint64 last = SDL_GetPerformanceCounter();
    Input unheard;   // where the player's input goes while a replay plays its own
    Input& input = o.playerInput ? world.input() : unheard;
    while (true) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        Letterbox box = Letterbox::fit(float(w), float(h));
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return keepPlace(window, o.placeFile);
            if (e.type == SDL_WINDOWEVENT) feedWindowEvent(window, e.window, input);
            if (!pointer.handle(e, box, input)) keys.handle(e, input);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(double(now - last) / ticks, kLongestFrame);
        if (o.beforeFrame) dt = o.beforeFrame(dt);
        world.frame(dt);
        last = now;
        if (o.afterFrame && !o.afterFrame()) return keepPlace(window, o.placeFile);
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
    SDL_Point at{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED)};
    // A place kept on a display that has gone (or a size larger than any) falls back to the default.
    if (auto kept = o.width > 0 ? std::nullopt : readWindowPlace(o.placeFile); kept && onSomeDisplay(*kept)) {
        size = {kept->width, kept->height};
        at = {kept->x, kept->y};
    }
    size = {std::max(size.x, WindowPlace::kMinWidth), std::max(size.y, WindowPlace::kMinHeight)};
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), at.x, at.y, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::cerr << "quellbarrow: cannot open a window (" << SDL_GetError() << ")\n";
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, WindowPlace::kMinWidth, WindowPlace::kMinHeight);
    int code = 1;
    {
        std::unique_ptr<BackgroundText> text;
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::create(window, world.sprites(), nullptr);
        if (renderer) {
            // The window shows the canvas at once, before the sound and text libraries load and
            // the content is made.
            renderer->beginFrame(Color::rgb(0x000000));
            renderer->endFrame();
            text = std::make_unique<BackgroundText>("texts will not be drawn");
            renderer->setText(text.get());
            std::string why;
            const MediaBackends* media = loadMedia(why);
            if (!media) std::cerr << "quellbarrow: " << why << "; running without sound\n";
            std::unique_ptr<SoundSystem> sound =
                media ? media->openSound() : std::unique_ptr<SoundSystem>(std::make_unique<RecordingSound>());
            SdlServices services;
            World::Platform saved = world.platform();
            world.platform().sound = sound.get();
            world.platform().renderer = renderer.get();
            world.platform().services = &services;
            if (o.start) o.start(world);
            setIcon(window, world, o.iconSprite);
            runFrames(world, window, *renderer, o);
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

}  // namespace qb
