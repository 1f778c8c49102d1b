#include "app/Session.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/DataFolder.h"
#include "app/Probe.h"
#include "content/Content.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/RecordingSound.h"
#include "platform/media/BackgroundText.h"
#include "replay/LocalZone.h"
#include "replay/Recorder.h"
#include "replay/ReplayArchive.h"
#include "state/GameSession.h"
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

Session::Session(const Options& o, std::unique_ptr<KeyValueStore> store, DateTime start, bool record)
    : fps_(o.fps),
      clock_(start),
      store_(std::move(store)),
      // Screenshots draw their texts with the window's fonts, loaded while the content is made.
      text_(std::make_unique<BackgroundText>("pictures will show no texts")),
      world_(o.seedGiven ? o.seed : 1) {
    std::unique_ptr<Mixdown> mixdown;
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
        run.saved = SaveLoad::Snapshot(store_.get(), clock_.utcNow());
    }
    // As the game starts: the title scene loads first, and it loads the store.
    world_.loadSceneNow("Title");
    if (record) {
        recorder_ = std::make_unique<replay::Recorder>(world_, std::move(run));
        archive_ = std::make_unique<replay::ReplayArchive>(world_, p.dataFolder);
    }
}

Session::~Session() = default;

void Session::frame(double dt) {
    if (beforeFrame) beforeFrame();
    if (recorder_) recorder_->beforeFrame();
    world_.frame(dt);
    // A capture the game asked for (the share picture) is taken from the frame drawn now.
    if (renderer_->wantsFrame()) world_.draw(*renderer_);
    sound_->advance(dt);
    clock_.advance(dt);
    ++frames_;
    tally();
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
    if (archive_) archive_->keepLast(*recorder_);
}

void Session::runSeconds(double s) { runFrames(std::lround(s * fps_)); }

void Session::tally() {
    const RunState& run = qb::session(world_).run;
    bool battle = world_.sceneName() == "Battle";
    if (battle) maxPhase_ = std::max(maxPhase_, run.phase);
    bool result = battle && run.state == GameState::Clear;
    if (result && !inResult_) {
        ++runs_;
        phases_.push_back(run.phase);
        bestScore_ = std::max(bestScore_, run.score);
        coins_ += run.coins;
        kills_ += run.kills;
    }
    inResult_ = result;
}

bool Session::screenshot(const std::string& path, std::string& error) {
    if (renderer_->captureTo(path)) world_.draw(*renderer_);
    error = renderer_->captureError();
    return error.empty();
}

Json Session::summary() {
    const RunState& run = qb::session(world_).run;
    // A run still going counts with what it has so far.
    bool live = world_.sceneName() == "Battle" && !inResult_;
    Json phases = Json::array();
    for (int p : phases_) phases.items.push_back(Json::num(p));
    Json s = Json::object();
    s.add("frames", Json::num(double(frames_)))
        .add("seconds", Json::num(double(frames_) / fps_))
        .add("runs", Json::num(runs_))
        .add("score", Json::num(run.score))
        .add("best_score", Json::num(std::max(bestScore_, live ? run.score : 0)))
        .add("coins", Json::num(double(coins_ + (live ? run.coins : 0))))
        .add("kills", Json::num(double(kills_ + (live ? run.kills : 0))))
        .add("max_phase", Json::num(maxPhase_))
        .add("phases", phases)
        .add("pools", poolSizes());
    return Json::object().add("summary", s);
}

}  // namespace qb::app
