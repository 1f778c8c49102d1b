#pragma once
#include <unordered_map>

#include "platform/Math.h"
#include "platform/Object.h"

namespace qb::app {

class Session;

// A player for soak runs and benchmarks. It sees the field (positions of heroes, monsters and
// enemy bullets) but acts only through the pointer and named buttons, as a person would: it opens
// a battle on its stage, drags the heroes out of harm's way and under the monsters, swaps when the
// other hero stands safer, and presses retry at the result window.
class Autoplay {
public:
    // Opens its stage in the session, so its button can be pressed; the result window saves it
    // with the other run totals, so a bot's data folder keeps it open.
    Autoplay(Session& session, int stage);
    void beforeFrame();   // decides this frame's input

private:
    struct Threat {
        Vec2 at, velocity;
        Vec2 half;   // half extents of its trigger box
    };
    bool pressButton(const char* name);   // true when it is live and was tapped
    void playBattle();
    void collectThreats();
    float proximity(float x, float y, float from, float to) const;
    float danger(float x, float y) const;
    float pathDanger(float from, float to, float y) const;
    float appeal(float x) const;
    void dragFrontTo(float x);
    void release();

    Session& s_;
    int stage_;
    int wait_ = 0;   // frames to leave the pointer alone after a tap
    bool tapping_ = false;   // a button is held down for this frame
    Vec2 tapAt_;
    bool dragging_ = false;
    int dragHero_ = 0;   // the front hero when the finger went down
    Vec2 pressAt_;
    float heroAtPress_ = 0;
    std::vector<Threat> threats_;
    uint64_t lastSteps_ = 0;
    float aim_ = 0;
    Vec2 heroHalf_{40, 60};
    std::vector<Vec2> targets_;
    struct Seen {
        Vec2 at, velocity;
    };
    std::unordered_map<uint64_t, Seen> lastSeen_;
    std::unordered_map<uint64_t, Seen> seenNow_;
};

}  // namespace qb::app
