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
#include "state/GameSession.h"
#include "state/SaveLoad.h"

namespace qb::app {

namespace {

DateTime startTime(const Options& o) {
    if (o.clock) return *parseIso(*o.clock);   // checked by main
    return SystemClock().utcNow();
}

}  // namespace

Session::Session(const Options& o)
    : fps_(o.fps),
      clock_(startTime(o)),
      store_(openSaveStore(o.dataDir)),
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
    // As the game starts: the title scene loads first, and it loads the store.
    world_.loadSceneNow("Title");
}

Session::~Session() = default;

void Session::frame() {
    if (beforeFrame) beforeFrame();
    world_.frame(1.0 / fps_);
    // A capture the game asked for (the share picture) is taken from the frame drawn now.
    if (renderer_->wantsFrame()) world_.draw(*renderer_);
    sound_->advance(1.0 / fps_);
    clock_.advance(1.0 / fps_);
    ++frames_;
    tally();
}

void Session::runFrames(long n) {
    for (; n > 0; --n) frame();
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

bool Session::saveKey(const std::string& key, std::string& error) {
    const auto& keys = SaveLoad::Keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        error = "unknown save key '" + key + "'";
        return false;
    }
    if (SaveLoad::SaveKey(key)) return true;
    std::string cause = store_->lastSaveError();
    error = "could not save '" + key + "'" + (cause.empty() ? "" : ": " + cause);
    return false;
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
