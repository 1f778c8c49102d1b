#pragma once
#include <cstdint>
#include <vector>

#include "app/Json.h"

namespace qb {
class World;
}

namespace qb::app {

// The figures of a run's summary, counted frame by frame: runs ended, their phases, the best
// score, coins and kills. Whatever loop runs the world (headless, or a replay in the browser)
// counts the same way, so their summaries can be compared.
class RunTally {
public:
    explicit RunTally(int fps) : fps_(fps) {}

    void afterFrame(World& world);
    uint64_t frames() const { return frames_; }
    // {"summary": {...}} as the headless driver prints it.
    Json summary(World& world) const;

private:
    int fps_;
    uint64_t frames_ = 0;
    int runs_ = 0, bestScore_ = 0, maxPhase_ = 0;
    long coins_ = 0, kills_ = 0;
    std::vector<int> phases_;
    bool inResult_ = false;
};

}  // namespace qb::app
