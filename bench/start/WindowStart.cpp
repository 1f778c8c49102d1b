// The game's windowed start at a fixed window size (621 x 1344, testsprite2's in the draw
// comparison), for bench/start/first_frame.py to time to its first presented frame: the same
// steps as the game's main (world, the window's loop, then save store, content and the title scene).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DataFolder.h"
#include "content/Content.h"
#include "platform/Clock.h"
#include "platform/World.h"
#include "platform/sdl/SdlApp.h"
#include "platform/store/SqliteStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_start DATA_FOLDER\n");
        return 2;
    }
    qb::SystemClock clock;
    std::unique_ptr<qb::KeyValueStore> store;
    qb::World world(1);
    world.platform().clock = &clock;
    qb::WindowedOptions w;
    w.width = 621;
    w.height = 1344;
    w.start = [&store, argv](qb::World& started) {
        store = qb::openStoreOrMemory(qb::app::storePath(argv[1]));
        started.platform().store = store.get();
        qb::content::registerContent(started);
        started.loadSceneNow("Title");
    };
    return qb::runWindowed(world, w);
}
