/*
 * Assembles a headless game and steps it frame by frame. The private constructor connects the
 * backends to the world, takes a snapshot of the saved values if the run is to be recorded, loads
 * the title scene and then attaches the recorder and archive. After that frame is the one place
 * where time passes: runFrames and runSeconds both end there, and it keeps world, sound, clock,
 * tally and recording in step.
 */
#include "app/Session.h"

#include <cmath>
#include <iostream>

#include "app/DataFolder.h"
#include "content/Content.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/RecordingSound.h"
#include "platform/media/BackgroundText.h"
#include "replay/LocalZone.h"
#include "replay/Recorder.h"
#include "replay/ReplayArchive.h"
#include "state/SaveLoad.h"

namespace qb::app {

namespace {

DateTime startTime(const Options& o) {
    if (o.clock) return *parseIso(*o.clock);   // checked by main
    return SystemClock().utcNow();
}

}  // namespace

Session::Session(const Options& o) : Session(o, openSaveStore(o.dataDir), startTime(o), true) {}

Session::Session(const Options& o, std::unique_ptr<KeyValueStore> store, DateTime start)
    : Session(o, std::move(store), start, false) {}

// Without a given seed the world gets seed 1, so unseeded headless runs start alike; the recording
// below must note the same seed.
Session::Session(const Options& o, std::unique_ptr<KeyValueStore> store, DateTime start, bool record)
    : fps_(o.fps),
      tally_(o.fps),
      clock_(start),
      store_(std::move(store)),
      // Screenshots draw their texts with the window's fonts, loaded while the content is made.
      text_(std::make_unique<BackgroundText>("pictures will show no texts")),
      world_(o.seedGiven ? o.seed : 1) {
    std::unique_ptr<Mixdown> mixdown;
    // A failure does not stop the construction; its reason stays in soundFileError_ for the caller
    // to check.
    if (o.wav) mixdown = Mixdown::create(*o.wav, soundFileError_);
    sound_ = std::make_unique<RecordingSound>(std::move(mixdown));
    renderer_ = std::make_unique<HeadlessRenderer>(world_.sprites(), text_.get());
    auto& p = world_.platform();
    p.store = store_.get();
    p.clock = &clock_;
    p.sound = sound_.get();
    p.services = &services_;
    p.renderer = renderer_.get();
    p.dataFolder = dataFolder(o.dataDir);
    if (o.verbose) p.debugLog = &std::cerr;
    content::registerContent(world_);
    replay::Recording run;
    if (record) {
        run.seed = o.seedGiven ? o.seed : 1;
        run.fps = uint32_t(fps_);
        run.clockStartMs = clock_.utcNow().ms;
        run.utcOffsetMinutes = replay::utcOffsetMinutes(clock_.utcNow());
        // Taken before the title scene loads the store, so the recording holds the values this run
        // starts from.
        run.saved = SaveLoad::Snapshot(store_.get(), clock_.utcNow());
    }
    // As the game starts: the title scene loads first, and it loads the store.
    world_.loadSceneNow("Title");
    if (record) {
        recorder_ = std::make_unique<replay::Recorder>(world_, std::move(run));
        archive_ = std::make_unique<replay::ReplayArchive>(world_, p.dataFolder);
    }
}

// Defined here, where the types the header only forward-declares are complete. Members are
// destroyed in reverse order, so the archive and recorder go before the world they were given.
Session::~Session() = default;

void Session::frame(double dt) {
    // The hook comes before the recorder, so input it makes is already in place when the recorder
    // looks at the frame.
    if (beforeFrame) beforeFrame();
    if (recorder_) recorder_->beforeFrame();
    world_.frame(dt);
    // A capture the game asked for (the share picture) is taken from the frame drawn now.
    if (renderer_->wantsFrame()) world_.draw(*renderer_);
    sound_->advance(dt);
    // The clock moves after the world, so the game sees the time at which the frame began.
    clock_.advance(dt);
    tally_.afterFrame(world_);
    if (recorder_) {
        recorder_->afterFrame();
        archive_->afterFrame(*recorder_);
    }
}

void Session::runFrames(long n) {
    for (; n > 0; --n) frame(1.0 / fps_);
}

void Session::recordCommand(std::string_view line) {
    if (recorder_) recorder_->command(line);
}

void Session::keepReplay() {
    // The archive and the recorder are created together, so testing one covers both.
    if (archive_) archive_->keepLast(*recorder_);
}

// Rounds to the nearest frame: at 60 fps 1.5 s is 90 frames and 0.01 s is 1.
void Session::runSeconds(double s) { runFrames(std::lround(s * fps_)); }

bool Session::screenshot(const std::string& path, std::string& error) {
    if (renderer_->captureTo(path)) world_.draw(*renderer_);
    error = renderer_->captureError();
    return error.empty();
}

Json Session::summary() { return tally_.summary(world_); }

}  // namespace qb::app
