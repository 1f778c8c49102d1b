#include <iostream>
#include <memory>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/web/WebProbe.h"
#include "app/web/WebReplay.h"
#include "content/Content.h"
#include "platform/Clock.h"
#include "platform/World.h"
#include "platform/web/WebApp.h"

namespace {

// The browser's persistent folder: the save store and the share picture.
constexpr const char* kDataFolder = "/quellbarrow";

// The page's query is its command line; what only a desktop or a headless run can do is refused.
bool browserCanDo(const qb::app::Options& o) {
    if (o.headless || o.autoplay || o.homeBetweenRuns || o.stage != 0 || o.script || o.wav || o.clock ||
        !o.dataDir.empty() || o.fpsGiven) {
        std::cerr << "quellbarrow: the page takes seed, verbose and replay only (as ?seed=3&verbose or "
                     "?replay=run.qbr)\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = qb::app::commandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    if (!browserCanDo(*options)) return 2;
    if (options->replay) return qb::app::replayInBrowser(*options->replay) ? 0 : 2;
    // The clock, like the game, lives as long as the page.
    auto* clock = new qb::SystemClock;
    auto world = std::make_unique<qb::World>(options->seedGiven ? options->seed : uint64_t(clock->utcNow().ms));
    world->platform().clock = clock;
    if (options->verbose) world->platform().debugLog = &std::cerr;
    qb::app::watchFromPage(*world);
    qb::BrowserOptions b;
    b.dataFolder = kDataFolder;
    b.openStore = [] { return qb::app::openSaveStore(kDataFolder); };
    b.start = [](qb::World& started) {
        qb::content::registerContent(started);
        started.loadSceneNow("Title");
    };
    qb::runInBrowser(std::move(world), std::move(b));
    return 0;
}
