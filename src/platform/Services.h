#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qb {

// Platform services: leaderboard, share sheet, review prompt, opening an address.
// The base records every call ("board:STAGE:SCORE", "share:TEXT", "review", "open:ADDRESS")
// for the driver's `services`; backends add what they can really do.
class Services {
public:
    virtual ~Services() = default;
    virtual void leaderboardLogin() {}
    virtual void reportScore(int stage, int64_t score) {
        record("board:" + std::to_string(stage) + ":" + std::to_string(score));
    }
    virtual void showLeaderboards() { record("boards"); }
    virtual void share(const std::string& text, const std::string& /*link*/, const std::string& /*picture*/) {
        record("share:" + text);
    }
    virtual void requestReview() { record("review"); }
    virtual void openAddress(const std::string& address) { record("open:" + address); }

    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

protected:
    void record(std::string s) { calls_.push_back(std::move(s)); }

private:
    std::vector<std::string> calls_;
};

}  // namespace qb
