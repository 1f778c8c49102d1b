// Frames drawn through the whole runtime into a window on SDL's software renderer, to set beside
// SDL's own testsprite2 (bench/draw/compare.sh runs both): the same window size (621 x 1344),
// the same video driver (SDL_VIDEODRIVER: dummy, or x11 into Xvfb), vsync off.
//
// BM_Sprites/N: N copies of testsprite2's 32 x 32 icon, alpha-blended, bouncing off the edges as testsprite2's
// do; a frame is World::frame (the pictures' updates) and World::draw (clear, draws, present).
// BM_BattleFrame: the battle scene run to a busy moment, then its frames drawn; only the draws
// are timed. Its counters give the pixels drawn per frame and the 32 x 32 sprites that would be
// as many pixels, for the testsprite2 figure to compare it with.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/Content.h"
#include "platform/Registry.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "platform/media/SdlText.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/SqliteStore.h"
#include "support/Game.h"

namespace {

constexpr int kWidth = 621, kHeight = 1344;

// A window and its renderer for one benchmark; aborts with SDL's reason when there is none.
struct Window {
    explicit Window(const qb::SpriteBank& sprites) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video");
        window = SDL_CreateWindow("draw bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
        if (!window) fail("no window");
        text = qb::SdlText::create();
        renderer = qb::SdlRenderer::create(window, sprites, text.get());
        if (!renderer) fail("no renderer");
    }
    ~Window() {
        renderer.reset();
        text.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "draw bench: %s: %s\n", what, SDL_GetError());
        std::exit(1);
    }
    // Events are read as the game's loop reads them: a window left unread stalls under X.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<qb::SdlText> text;
    std::unique_ptr<qb::SdlRenderer> renderer;
};

// Moves its object a pixel or so a frame and turns back at the canvas's edges.
class Bouncer : public qb::Component {
public:
    QB_COMPONENT(Bouncer)
    qb::Vec2 velocity;   // canvas units a frame
    void update() override {
        qb::Vec3& p = object().position;
        p.x += velocity.x;
        p.y += velocity.y;
        if (std::abs(p.x) > qb::kCanvasWidth / 2 - 32) velocity.x = -velocity.x;
        if (std::abs(p.y) > qb::kCanvasHeight / 2 - 32) velocity.y = -velocity.y;
    }
};

// testsprite2's own sprite, so that both draw the same pixels: SDL's icon, its top-left
// pixel's colour keyed out as testsprite2 keys it.
qb::Image testspriteIcon() {
    const char* path = "/usr/libexec/installed-tests/SDL2/icon.bmp";
    SDL_Surface* loaded = SDL_LoadBMP(path);
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (!argb) {
        std::fprintf(stderr, "draw bench: cannot read %s (%s); install libsdl2-tests\n", path, SDL_GetError());
        std::exit(1);
    }
    qb::Image img(argb->w, argb->h);
    const auto* rows = static_cast<const uint8_t*>(argb->pixels);
    const uint32_t key = *reinterpret_cast<const uint32_t*>(rows) | 0xff000000u;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = reinterpret_cast<const uint32_t*>(rows + size_t(y) * size_t(argb->pitch))[x] | 0xff000000u;
            img.at(x, y) = p == key ? 0u : p;
        }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return img;
}

void BM_Sprites(benchmark::State& state) {
    qb::World world(1);
    // 2 canvas units a pixel: the window shows the canvas at half size.
    qb::Sprite sprite = world.sprites().add("icon", testspriteIcon(), 2);
    for (int i = 0; i < state.range(0); ++i) {
        qb::Object& o = world.create("ball");
        o.position = {world.random().real(-560.f, 560.f), world.random().real(-1280.f, 1280.f), 0};
        o.add<qb::Picture>().show(sprite);
        o.add<Bouncer>().velocity = {world.random().real(-2.f, 2.f), world.random().real(-2.f, 2.f)};
    }
    Window win(world.sprites());
    for (auto _ : state) {
        win.pump();
        world.frame(1.0 / 60);
        world.draw(*win.renderer, qb::Color::rgb(0xa0a0a0));
    }
}
BENCHMARK(BM_Sprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

// Adds up what a frame draws, in window pixels, without drawing it.
struct PixelCount final : qb::Renderer {
    float scale = float(kHeight) / qb::kCanvasHeight;
    double pixels = 0, draws = 0;
    void beginFrame(qb::Color) override { pixels = draws = 0; }
    void add(const qb::Placement& p) {
        pixels += double(p.size.x * scale) * double(p.size.y * scale);
        draws += 1;
    }
    void drawSprite(int, const qb::Placement& p, qb::Color) override { add(p); }
    void fillRect(const qb::Placement& p, qb::Color) override { add(p); }
    void drawText(const qb::TextDraw& t) override { add(t.place); }
    void endFrame() override {}
    bool captureTo(const std::string&) override { return false; }
};

void BM_BattleFrame(benchmark::State& state) {
    constexpr int kFps = 30;
    auto store = qb::SqliteStore::openInMemory();
    qb::ManualClock clock(*qb::parseIso("2030-01-02T03:04:05Z"));
    qb::World world(7);
    world.platform().store = store.get();
    world.platform().clock = &clock;
    qb::content::registerContent(world);
    qb::SharedFields::instance().resetAll();
    qb::testing::game().progress.runsPlayed = 1;   // no tutorial
    qb::testing::game().run.stage = int(state.range(0));
    world.loadSceneNow("Battle");
    Window win(world.sprites());

    // Run to the busiest frame of the first ninety seconds, the heroes swept across the field.
    qb::Vec2 press{0, -1100};
    world.input().pointerDown(press);
    PixelCount count;
    long frame = 0;
    auto step = [&] {
        double t = double(frame++) / kFps;
        world.input().pointerMove({press.x + 540 * float(std::sin(t * 1.57)), press.y});
        world.frame(1.0 / kFps);
        world.draw(count);
    };
    double busiest = 0;
    for (int f = 0; f < 90 * kFps; ++f) {
        step();
        busiest = std::max(busiest, count.draws);
    }
    while (count.draws < busiest * 0.9 && frame < 150 * kFps) step();
    const double pixels = count.pixels, draws = count.draws;
    for (auto _ : state) {
        win.pump();
        world.draw(*win.renderer);
    }
    state.counters["draws_per_frame"] = draws;
    state.counters["pixels_per_frame"] = pixels;
    state.counters["sprites32_equivalent"] = pixels / (32.0 * 32.0);
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

}  // namespace

BENCHMARK_MAIN();
