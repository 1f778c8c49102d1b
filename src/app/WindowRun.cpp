/*
 * Runs the game in a window, either live or from a replay file. Both ways hand the window loop
 * callbacks that choose a frame's length beforehand and advance a manual clock by that same length
 * afterwards, so game time follows the frames and not the system clock. The live game also opens
 * its store at the start, records itself, corrects its clock after a stall and can open a kept
 * best run in a second process; a replay takes its seed, saved values and frame lengths from the
 * file.
 */
#include "app/WindowRun.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "app/DataFolder.h"
#include "app/DirectLines.h"
#include "app/ReplayRun.h"
#include "content/Content.h"
#include "platform/World.h"
#include "platform/sdl/SdlApp.h"
#include "replay/LocalZone.h"
#include "replay/Player.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayFile.h"
#include "replay/Recorder.h"
#include "state/SaveLoad.h"

namespace qb::app {

namespace {

WindowedOptions windowFor(const Options& o) {
    WindowedOptions w;
    // Without a rate on the command line the window options keep their own default.
    if (o.fpsGiven) w.fps = o.fps;
    w.placeFile = windowPlacePath(o.dataDir);
    w.iconSprite = "portrait0_c0";
    return w;
}

void startGame(World& world) {
    content::registerContent(world);
    world.loadSceneNow("Title");
}

// The boards' "Replay" plays a stage's best run in a window of its own, a second copy of this
// program started without a shell; the game's own window loses the focus and pauses meanwhile.
class ReplayWindows {
public:
    // A replay window still open when the game closes plays on by itself.
    explicit ReplayWindows(const Options& o) : dataDir_(o.dataDir), folder_(dataFolder(o.dataDir)) {}

    // The callbacks hold a pointer to this object, so it must stay in place for as long as the
    // services may call them.
    void offer(Services& services) {
        services.bestReplayKept = [this](int stage) {
            // With the error code overload a missing or unreachable file gives false instead of an
            // exception.
            std::error_code ec;
            return !folder_.empty() && std::filesystem::is_regular_file(replay::ReplayArchive::bestFile(folder_, stage), ec);
        };
        services.bestReplayPlay = [this](int stage) { play(replay::ReplayArchive::bestFile(folder_, stage)); };
    }
    void reap() {
        // With WNOHANG the call does not block: it returns 0 while the child runs, which keeps it
        // in the list. The pid of an ended child, or -1 on an error, removes it. Without this wait
        // an ended child would remain as a zombie.
        std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    }

private:
    void play(const std::string& file) {
        std::vector<std::string> args{"quellbarrow", "--replay", file};
        if (!dataDir_.empty()) args.insert(args.end(), {"--data", dataDir_});
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must not change before the spawn.
        // The list has to end with a null pointer.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // /proc/self/exe is the running program itself, wherever it was started from. posix_spawn
        // returns the error number directly, so strerror gets the result and not errno.
        const int failed = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
        if (failed) {
            std::cerr << "quellbarrow: cannot start the replay of " << file << ": " << std::strerror(failed) << "\n";
            return;
        }
        children_.push_back(pid);
    }

    std::string dataDir_, folder_;
    std::vector<pid_t> children_;
};

}  // namespace

int playInWindow(const Options& o) {
    SystemClock system;
    ManualClock clock(system.utcNow());
    // Opened once the window shows its first frame: a new store's first writes wait for the disk.
    std::unique_ptr<KeyValueStore> store;
    const uint64_t seed = o.seedGiven ? o.seed : uint64_t(clock.utcNow().ms);
    World world(seed);
    world.platform().clock = &clock;
    world.platform().dataFolder = dataFolder(o.dataDir);
    if (o.verbose) world.platform().debugLog = &std::cerr;

    WindowedOptions w = windowFor(o);
    // Filled in two steps: what is known now goes in here, the saved values once the window starts
    // and the store is open.
    replay::Recording start;
    start.seed = seed;
    start.fps = uint32_t(w.fps);
    start.clockStartMs = clock.utcNow().ms;
    start.utcOffsetMinutes = replay::utcOffsetMinutes(clock.utcNow());
    std::unique_ptr<replay::Recorder> recorder;
    std::unique_ptr<replay::ReplayArchive> archive;
    ReplayWindows replays(o);
    w.start = [&](World& started) {
        store = openSaveStore(o.dataDir);
        started.platform().store = store.get();
        // The order matters: the snapshot comes before the title scene can load or change the
        // store, and the recorder is made after that scene exists. The recording is moved into the
        // recorder and must not be used afterwards.
        start.saved = SaveLoad::Snapshot(store.get(), clock.utcNow());
        replays.offer(started.services());
        startGame(started);
        recorder = std::make_unique<replay::Recorder>(started, std::move(start));
        archive = std::make_unique<replay::ReplayArchive>(started, started.platform().dataFolder);
    };
    double length = 0;
    w.beforeFrame = [&](double seconds) {
        // A stalled or suspended window runs short frames: the clock catches up in one recorded step.
        const int64_t behind = system.utcNow().ms - clock.utcNow().ms;
        if (std::llabs(behind) > 1000) {
            // Builds a script line with milliseconds: for 2050 ms behind, 2050 / 1000 gives 2, and
            // 1000 + 50 = 1050 without its first digit gives 050, so the line is "clock +2.050s".
            // Adding 1000 keeps the leading zeros.
            const std::string line = "clock " + std::string(behind > 0 ? "+" : "-") + std::to_string(std::llabs(behind) / 1000) +
                                     "." + std::to_string(1000 + std::llabs(behind) % 1000).substr(1) + "s";
            std::string error;
            // Recorded only if it ran, so that a replay makes the same step at the same point.
            if (runDirectLine(world, clock, line, error)) recorder->command(line);
        }
        replays.reap();
        // The recorder decides the length to use. It is kept for afterFrame, so the clock advances
        // by exactly what the world was given.
        length = recorder->frameTime(seconds);
        recorder->beforeFrame();
        return length;
    };
    w.afterFrame = [&] {
        clock.advance(length);
        recorder->afterFrame();
        archive->afterFrame(*recorder);
        return true;
    };
    const int code = runWindowed(world, w);
    // The archive is null if the window never got as far as its start callback.
    if (archive) archive->keepLast(*recorder);
    return code;
}

int replayInWindow(const Options& o) {
    auto opened = openReplay(*o.replay);
    if (!opened) return 2;
    replay::Recording& recording = opened->recording;
    // The store stays owned by opened, which is declared before the world and so outlives it; the
    // world gets a plain pointer.
    auto& store = opened->store;
    ManualClock clock(DateTime{recording.clockStartMs});
    World world(recording.seed);
    world.platform().store = store.get();
    world.platform().clock = &clock;
    world.platform().dataFolder = dataFolder(o.dataDir);
    if (o.verbose) world.platform().debugLog = &std::cerr;

    WindowedOptions w = windowFor(o);
    w.fps = int(recording.fps);   // a headless run's frames at their own pace
    w.playerInput = false;
    w.start = startGame;
    replay::Player player(std::move(recording), [&](const std::string& line, std::string& why) {
        return runDirectLine(world, clock, line, why);
    });
    double length = 0;
    w.beforeFrame = [&](double) {
        length = player.beforeFrame(world);
        // A negative length marks a playback that broke off. The window gets 0 for this frame, and
        // afterFrame then ends the loop before the clock could move backwards.
        return length < 0 ? 0.0 : length;
    };
    w.afterFrame = [&] {
        if (length < 0) return false;
        clock.advance(length);
        return player.afterFrame(world) && !player.finished();
    };
    const int code = runWindowed(world, w);
    // A failure of the window itself takes precedence over the playback's result.
    if (code != 0) return code;
    return playbackExitCode(player, length < 0);
}

}  // namespace qb::app
