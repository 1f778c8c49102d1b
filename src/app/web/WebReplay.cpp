/*
 * Fetches a recorded run by name and plays it in the page, publishing its state as JSON through
 * reportReplay. replayInBrowser only starts the download; its callback decodes the bytes and hands
 * the recording to play, which builds a World and a BrowserReplay and ties them to the browser
 * loop through frame hooks. In each frame beforeFrame takes the length from the player, and
 * afterFrame relies on that stored length to move the clock, count the frame and ask whether the
 * state still agrees.
 */
#include "app/web/WebReplay.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/DirectLines.h"
#include "app/Json.h"
#include "app/RecordedStore.h"
#include "app/RunTally.h"
#include "app/web/WebProbe.h"
#include "content/Content.h"
#include "platform/Clock.h"
#include "platform/World.h"
#include "platform/web/WebApp.h"
#include "replay/LocalZone.h"
#include "replay/Player.h"
#include "replay/ReplayFile.h"

namespace qb::app {
namespace {

// Frames back to back per animation frame: what is left of a 60 Hz frame once it is drawn.
constexpr double kBusyMs = 12;
constexpr size_t kMaxNameLength = 64;

// The name is joined to a folder path, so a slash is refused like any other character outside the
// list. The least size of 5 leaves one character before the suffix: "a.qbr" passes, while ".qbr"
// and "a/b.qbr" do not.
bool plainReplayName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".qbr") != 0) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    });
}

void report(const char* state, const std::string& error = "") {
    reportReplay(Json::object().add("state", Json::str(state)).add("error", Json::str(error)).dump());
}

void failed(const std::string& error) {
    std::cerr << "quellbarrow: " << error << "\n";
    report("failed", error);
}

// A run being played: it lives as long as the page.
struct BrowserReplay {
    ManualClock clock;
    // Moving the page's unique_ptr later does not move the World itself, so this reference stays
    // good.
    World& world;   // the page's, once the frames run
    replay::Player player;
    RunTally tally;
    double length = 0;
    // Zero means that no frame has begun; the first beforeFrame sets it, so loading time is not
    // counted.
    double startedMs = 0;

    // Members are initialised in the order they are declared: the clock reads r before the player
    // takes it by move, and the tally must then read the rate from the player's copy. The callback
    // keeps this, so the object has to stay at one address.
    BrowserReplay(replay::Recording r, World& w)
        : clock(DateTime{r.clockStartMs}),
          world(w),
          player(std::move(r),
                 [this](const std::string& line, std::string& why) { return runDirectLine(world, clock, line, why); }),
          tally(int(player.recording().fps)) {
        world.platform().clock = &clock;
    }

    // A negative length is the player's sign of an error. The loop is given 0 instead, while the
    // field keeps the negative value for afterFrame to report and stop on.
    double beforeFrame() {
        if (startedMs == 0) startedMs = emscripten_get_now();
        length = player.beforeFrame(world);
        return length < 0 ? 0.0 : length;
    }

    bool afterFrame() {
        if (length < 0) {
            failed(player.error());
            return false;
        }
        clock.advance(length);
        tally.afterFrame(world);
        const bool same = player.afterFrame(world);
        // A state that differs ends the run as "done" too, not "failed"; the desync second tells
        // the two endings apart.
        const bool ended = !same || player.finished();
        // Progress goes out when the count is a multiple of 30 and once more at the end, so a run
        // that ends at frame 95 still reports its last state.
        if (ended || tally.frames() % 30 == 0) progress(ended ? "done" : "playing");
        if (ended) {
            std::cout << tally.summary(world).dump() << std::endl;
            if (player.desyncSecond() != 0) std::cerr << "replay desync at second " << player.desyncSecond() << "\n";
        }
        return !ended;
    }

    void progress(const char* state) {
        const double wall = (emscripten_get_now() - startedMs) / 1000;
        Json r = Json::object();
        r.add("state", Json::str(state))
            .add("error", Json::str(""))
            .add("desync", Json::num(player.desyncSecond()))
            .add("frames", Json::num(double(tally.frames())))
            .add("seconds", Json::num(world.unscaledTime()))
            .add("wall_seconds", Json::num(wall));
        // The comparison needs a std::string, since two char pointers would compare by address.
        // Only the value of the summary's first member is taken, without its key.
        if (std::string(state) == "done") r.add("summary", tally.summary(world).members.front().second);
        reportReplay(r.dump());
    }
};

void play(replay::Recording recording) {
    std::string error;
    auto store = storeFor(recording, error);
    if (!store) return failed(error);
    replay::useUtcOffset(recording.utcOffsetMinutes);
    // The browser keeps local dates in its own zone, whatever the process is told.
    const int zone = replay::utcOffsetMinutes(DateTime{recording.clockStartMs});
    if (zone != recording.utcOffsetMinutes)
        std::cerr << "quellbarrow: the run was recorded " << recording.utcOffsetMinutes
                  << " minutes from UTC and the browser is " << zone << ": local dates may differ\n";
    // The store, the offset and the seed are all read from the recording before the next statement
    // moves it away.
    auto world = std::make_unique<World>(recording.seed);
    auto* run = new BrowserReplay(std::move(recording), *world);
    watchFromPage(*world);
    // A lambda that held the unique_ptr itself could not be copied; the shared holder makes it
    // copyable. The store can be handed over once, and a second call would give a null pointer.
    auto held = std::make_shared<std::unique_ptr<KeyValueStore>>(std::move(store));
    BrowserOptions b;
    b.openStore = [held] { return std::move(*held); };
    b.start = [](World& started) {
        content::registerContent(started);
        started.loadSceneNow("Title");
    };
    b.beforeFrame = [run](double) { return run->beforeFrame(); };
    b.afterFrame = [run] { return run->afterFrame(); };
    b.playerInput = false;
    b.busyMs = kBusyMs;
    report("playing");
    runInBrowser(std::move(world), std::move(b));
}

}  // namespace

// True means only that the download was started. What goes wrong later shows in the "failed" state
// and on stderr, not in this result.
bool replayInBrowser(const std::string& name) {
    if (!plainReplayName(name)) {
        failed("?replay= takes the name of a .qbr file beside the page (letters, digits, '-', '_', '.'), got '" +
               name + "'");
        return false;
    }
    report("loading");
    const std::string url = "replays/" + name;
    emscripten_async_wget_data(
        url.c_str(), nullptr,
        [](void*, void* data, int size) {
            // Emscripten frees the buffer when this callback returns, so the bytes are decoded
            // here and not kept for later.
            std::string error;
            auto recording = replay::decodeRecording(static_cast<const uint8_t*>(data), size_t(size), error);
            if (!recording) return failed("the replay file: " + error);
            play(std::move(*recording));
        },
        [](void*) { failed("cannot fetch the replay file from beside the page"); });
    return true;
}

}  // namespace qb::app
