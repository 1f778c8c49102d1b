#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Json.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb::app {

class Session;

// A player for soak runs and benchmarks. It sees the field (positions of heroes, monsters and
// enemy bullets) but acts only through the pointer and named buttons, as a person would: it opens
// a battle on its stage, drags the heroes out of harm's way and under the monsters, swaps when the
// other hero stands safer, and presses retry at the result window. With `home` it goes home from
// the result window instead and plays there like a patient player before the next run.
class Autoplay {
public:
    // Opens its stage in the session, so its button can be pressed; the result window saves it
    // with the other run totals, so a bot's data folder keeps it open.
    Autoplay(Session& session, int stage, bool home = false);
    void beforeFrame();   // decides this frame's input
    Json homeReport() const;   // what it collected and bought at home

private:
    struct Threat {
        Vec2 at, velocity;
        Vec2 half;   // half extents of its trigger box
    };
    bool pressButton(const char* name);   // true when it is live and was tapped
    bool quickTap(const char* name);      // down and up within one frame
    void playBattle();
    void playHome();
    bool showTab(int window);             // presses the tab unless its window is shown
    bool awayReward();
    bool collect();
    bool dressUp();
    bool spend();
    void collectThreats();
    float proximity(float x, float y, float from, float to) const;
    float danger(float x, float y) const;
    float pathDanger(float from, float to, float y) const;
    float appeal(float x) const;
    void dragFrontTo(float x);
    void release();

    Session& s_;
    int stage_;
    bool home_;
    std::unordered_map<std::string, int> bought_;   // upgrade line name -> levels bought
    int awayCoins_ = 0, missionGems_ = 0, freeGems_ = 0, gemTrades_ = 0;
    std::vector<std::pair<int, int>> costumesBought_;   // (hero, costume) in the order bought
    int costumeLevels_[2] = {0, 0};                      // costume levels bought, by hero
    bool savingGems_ = false;                            // for a costume the gems do not yet pay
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
