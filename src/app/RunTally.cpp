/*
 * Watches the world after each frame and adds a battle's figures once, when its state turns to
 * Clear. A battle left before that adds nothing but its highest phase.
 */
#include "app/RunTally.h"

#include <algorithm>

#include "app/Probe.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb::app {

void RunTally::afterFrame(World& world) {
    ++frames_;
    const RunState& run = qb::session(world).run;
    bool battle = world.sceneName() == "Battle";
    if (battle) maxPhase_ = std::max(maxPhase_, run.phase);
    bool result = battle && run.state == GameState::Clear;
    // Counts on the change into Clear: a result shown for 300 frames is still one run, and leaving
    // it arms the count again.
    if (result && !inResult_) {
        ++runs_;
        phases_.push_back(run.phase);
        bestScore_ = std::max(bestScore_, run.score);
        coins_ += run.coins;
        kills_ += run.kills;
    }
    inResult_ = result;
}

Json RunTally::summary(World& world) const {
    // While a counted result still shows, inResult_ keeps its figures out of the live part: 50
    // coins just banked are reported as 50, not 100.
    const RunState& run = qb::session(world).run;
    // A run still going counts with what it has so far.
    bool live = world.sceneName() == "Battle" && !inResult_;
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
