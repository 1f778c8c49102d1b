#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Signal.h"

namespace qb {

// Platform services: leaderboard, share sheet, review prompt, opening an address.
// The base records every call ("board:STAGE:SCORE", "share:TEXT", "review", "open:ADDRESS")
// for the driver's `services`; backends add what they can really do. The boards are the game's
// own: a reported score and a request to show them are told to whoever keeps them.
class Services {
public:
    virtual ~Services() = default;
    virtual void leaderboardLogin() {}
    virtual void reportScore(int stage, int64_t score) {
        record("board:" + std::to_string(stage) + ":" + std::to_string(score));
        scoreReported.emit(stage, score);
    }
    virtual void showLeaderboards() {
        record("boards");
        boardsRequested.emit();
    }
    virtual void share(const std::string& text, const std::string& /*link*/, const std::string& /*picture*/) {
        record("share:" + text);
    }
    virtual void requestReview() { record("review"); }
    virtual void openAddress(const std::string& address) { record("open:" + address); }

    // A stage's best run kept as a replay: whether there is one, and playing it. The program that
    // keeps replays sets the two; without them there is none to play.
    std::function<bool(int stage)> bestReplayKept;
    std::function<void(int stage)> bestReplayPlay;
    bool hasBestReplay(int stage) const { return bestReplayKept && bestReplayKept(stage); }
    void playBestReplay(int stage) {
        record("replay:" + std::to_string(stage));
        if (bestReplayPlay) bestReplayPlay(stage);
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    Signal<int, int64_t> scoreReported;
    Signal<> boardsRequested;

protected:
    void record(std::string s) { calls_.push_back(std::move(s)); }

private:
    std::vector<std::string> calls_;
};

}  // namespace qb
