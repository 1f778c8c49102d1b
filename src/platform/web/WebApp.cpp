/*
 * Runs a World from the page's animation frames. The page queues input and storage work on its
 * side, and the code here polls it through small JavaScript bridges. Frames do nothing until the
 * data folder has been read back; then the store is opened, the platform is filled in and the game
 * loads. From there a frame drains the queued input, advances the world one or more times and
 * draws it once.
 */
#include "platform/web/WebApp.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/Keys.h"
#include "platform/World.h"
#include "platform/web/SyncedStore.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebSound.h"
#include "platform/web/WebText.h"

namespace qb {
namespace {

// A hidden tab gets no frames: coming back must not fast-forward the game by seconds.
constexpr double kLongestFrame = 0.1;

EM_JS(void, qbListen, (), { Module.qb.listen(); });
EM_JS(void, qbMountStorage, (const char* folder), { Module.qb.mountStorage(UTF8ToString(folder)); });
EM_JS(int, qbStorageReady, (), { return Module.qb.storageReady ? 1 : 0; });
EM_JS(int, qbNextPointer, (float* at), { return Module.qb.nextPointer(at); });
// Returns 1 or 0 for down or up and -1 once the queue is empty, as 0 is already a valid event
// here. The name is cut to fit `size`.
EM_JS(int, qbNextKey, (char* name, int size), {
    const e = Module.qb.nextKey();
    if (!e) return -1;
    stringToUTF8(e[1], name, size);
    return e[0];
});
EM_JS(int, qbNextFocus, (), { return Module.qb.nextFocus(); });
EM_JS(void, qbFrameDone, (double ms), { Module.qb.frameDone(ms); });

// Holds what the World's platform points to, so it must outlive the frames. `world` is declared
// before `canvas`, whose constructor reads the world's sprites.
struct BrowserGame {
    std::unique_ptr<World> world;
    BrowserOptions options;
    WebText text;
    WebCanvas canvas;
    WebSound sound;
    WebServices services;
    std::unique_ptr<KeyValueStore> store;
    bool started = false;
    double last = 0;

    BrowserGame(std::unique_ptr<World> w, BrowserOptions o)
        : world(std::move(w)), options(std::move(o)), canvas(world->sprites(), text) {}

    // The platform pointers are set before options.start, which may already load saves or play
    // sound.
    void start() {
        store = options.openStore();
        if (!options.dataFolder.empty()) store = std::make_unique<SyncedStore>(std::move(store));
        World::Platform& p = world->platform();
        p.store = store.get();
        p.sound = &sound;
        p.renderer = &canvas;
        p.services = &services;
        p.dataFolder = options.dataFolder;
        if (options.start) options.start(*world);
        if (options.playerInput) qbListen();
        started = true;
        // Taken after loading, so that the load time does not count as part of the first frame.
        last = emscripten_get_now();
    }

    void feedInput() {
        Input& input = world->input();
        float at[2];
        // Events are taken in the order the page hands them over until 0 says there are no more: 1
        // is down, 2 is move, other kinds are up.
        for (int kind; (kind = qbNextPointer(at)) != 0;) {
            const Vec2 p{at[0], at[1]};
            if (kind == 1) input.pointerDown(p);
            else if (kind == 2) input.pointerMove(p);
            else input.pointerUp(p);
        }
        char name[32];
        for (int down; (down = qbNextKey(name, sizeof name)) >= 0;) {
            if (auto a = actionForKey(name)) down ? input.actionDown(*a) : input.actionUp(*a);
        }
        for (int focused; (focused = qbNextFocus()) >= 0;) input.focusChanged(focused != 0);
    }

    void frame() {
        if (!started) {
            if (!options.dataFolder.empty() && !qbStorageReady()) return;
            start();
        }
        const double now = emscripten_get_now();
        // In seconds: a 16 ms gap gives 0.016, while 5 s in a hidden tab gives 0.1.
        const double measured = std::min((now - last) / 1000.0, kLongestFrame);
        last = now;
        if (options.playerInput) feedInput();
        bool goOn = true;
        // Runs at least once, and exactly once when busyMs is 0. With busyMs 12 and frames of 5 ms
        // it checks at 5, 10 and 15 ms, so three frames run before the one draw.
        do {
            world->frame(options.beforeFrame ? options.beforeFrame(measured) : measured);
            goOn = !options.afterFrame || options.afterFrame();
        } while (goOn && options.busyMs > 0 && emscripten_get_now() - now < options.busyMs);
        world->draw(canvas);
        qbFrameDone(emscripten_get_now() - now);
        // Cancelled only after the draw, so the last frame's picture stays on the canvas.
        if (!goOn) emscripten_cancel_main_loop();
    }
};

}  // namespace

void runInBrowser(std::unique_ptr<World> world, BrowserOptions o) {
    if (!o.dataFolder.empty()) qbMountStorage(o.dataFolder.c_str());
    // The game lives as long as the page.
    auto* game = new BrowserGame(std::move(world), std::move(o));
    // Rate 0 ties the calls to the browser's animation frames; the last 0 makes this return
    // instead of unwinding the caller's stack.
    emscripten_set_main_loop_arg([](void* g) { static_cast<BrowserGame*>(g)->frame(); }, game, 0, 0);
}

}  // namespace qb
