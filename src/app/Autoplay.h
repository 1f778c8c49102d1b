#pragma once
#include <array>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/ExpMemo.h"
#include "app/Json.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace qb {
class Trigger;
}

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
    // A threat that comes near the hero's row, and the times (seconds ahead, a little wide)
    // between which it can: outside them it adds nothing to a danger.
    struct Reach {
        Vec2 at, velocity;
        float halfX, halfY;   // half extents of its box and the hero's, added
        float from, to;
        float left, right;   // the columns it can come near in by the latest time planned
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
    struct Seen;
    const Trigger* firstTrigger(const Object& o);
    Vec2 halfOf(const Object& o, const Trigger* box);   // of its trigger box, on screen
    Seen& seen(const Object& o);
    void collectThreats();
    // Finds the threats that can come near row y within `latest` seconds, column by column.
    void planRow(float y, float latest);
    // The score a look's sum goes into, as weigh() totals it: once (before + sum) + after makes it
    // reach the cutoff, the look can stop, its terms being no less than zero.
    struct Stop {
        float before, after, pull, edge, distance, cutoff;
    };
    // A place on the planned row looked at between two times ahead, with the column its threats
    // are filed under; a look past the planned times, or at no column, weighs every threat.
    struct Look {
        float x, from, to;
        uint32_t column;
    };
    static constexpr uint32_t kEveryColumn = ~0u;
    Look look(float x, float from, float to) const;
    // Danger of a look: near approaches of threats. With a stop it may end early, with a sum
    // that already takes the score to the cutoff.
    float proximity(const Look& look, const Stop* stop = nullptr) const;
    float danger(float x) const;   // at x, from now to the horizon
    bool nothingNear(const Look& look) const;   // no threat filed where and when it looks
    // A point on a walk, looked at around the time the hero passes it.
    struct WayPoint {
        float x, lo, hi;
        uint32_t column;   // where its threats are filed, while its times are planned
    };
    // The way from the hero's place to a place, worked out once while the hero stands where it is.
    struct Way {
        float to, edge, distance, arrive;
        float bound;      // the score with no danger and the most pull: no score is lower
        bool timed;       // its walk's looks end before the weights fall below zero
        bool lastFirst;   // the look from its end, which may weigh less than nothing, is taken first
        bool current = false;   // false since the hero moved
        int steps;        // the points it passes, its end the last of them
        WayPoint end;     // the walk's last point
        WayPoint ahead;   // its end, from arriving there to the horizon on
        size_t place;     // in the grid, or past its end
    };
    // The hero walks as fast as the finger moves whichever place it makes for, so the ways to one
    // side pass the same points at the same times, one walk step apart: their looks are kept while
    // the hero stands, their dangers summed once a frame, as far out as a score walks.
    struct Walk {
        std::vector<WayPoint> points;   // k steps out at k - 1
        std::vector<float> walked;      // the danger of the first k points at k, this frame
        int looked = 0, summed = 0;
    };
    void startWays(float from);
    size_t placeOf(float x) const;   // in the grid, or its size for a place between
    Way& wayTo(size_t place, float to);
    void startWay(Way& way, size_t place, float to);
    WayPoint wayPoint(float x, float when) const;
    Look pointLook(const WayPoint& p) const;   // with this frame's plan
    float walked(int side, int points);   // danger of the first points of the walk to a side (1: right)
    float lookDanger(const Look& look, const Stop* stop) const;
    // Moving the hero from its place to `to`: danger on the way and there, the pull of monsters
    // overhead, the edges, the distance; lower is better. Work stops once the score is sure to be
    // at least `cutoff`, and what it returns then is only sure to be no lower than that.
    float score(size_t place, float to, float cutoff);
    float weigh(Way& way, float cutoff, bool canStop, bool lastFirst);
    // Danger, pull, edge and distance as one score.
    static float total(float danger, float pull, float edge, float distance) { return danger * 6 - pull + edge + distance; }
    static float edge(float x);   // the field's edges are traps: there is only one way out of them
    float appeal(const Way& way);   // kept for the places of the grid while the monsters stand still
    float stayScore(float x, float danger);   // of staying put at x with that danger
    float pullAt(float x) const;
    Object* heroObject(int hero);   // the first live object of its name, as World::find finds it
    void dragFrontTo(Object& hero, float x);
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
    std::array<std::vector<float>, 2> targets_;   // x of the monsters above and below y 600, sorted
    std::vector<float> grid_;         // the places a frame weighs, left to right
    std::vector<size_t> candidates_;   // the same, in the order weighed
    float candidatesAim_ = std::numeric_limits<float>::quiet_NaN();   // the aim they are ordered from
    std::vector<Reach> reach_;
    std::vector<std::pair<const std::type_info*, bool>> triggerKinds_;   // component kinds: a trigger box?
    std::array<std::vector<uint32_t>, 28> buckets_;   // reach_ indices by column, in order
    std::array<std::pair<float, float>, 28> columnTimes_;   // the earliest and latest times of a column's threats
    // Adds a near miss at gap to sum, weighed by its time; true once it takes the score to the stop.
    bool addNear(float& sum, float gap, float weight, const Stop* stop) const;
    float rowY_ = 0, latest_ = 0;
    // What the last looks saw of the object in a world slot. Components are only ever added to
    // a living object, so its first trigger box, once it has one, stays its first.
    struct Seen {
        uint64_t gen = 0;    // of the object it is about
        uint64_t look = 0;   // the look that saw it last
        Vec2 at, velocity;
        const Trigger* box = nullptr;
        size_t componentsLooked = 0;   // how many components it had when the box was looked for
    };
    std::vector<Seen> seen_;   // by slot index
    uint64_t looks_ = 1;   // the first look is 2: a slot no look has seen says 0
    // Threats by kind, in the order they are weighed: bullets and attackers, then the tagged.
    std::array<std::vector<const Object*>, 4> found_;
    // The monsters' places the kept pulls are for, and the kept pulls by place of the grid, each
    // with the count of the monsters' moves it was worked out at.
    std::array<std::vector<float>, 2> pullTargets_;
    uint64_t targetMoves_ = 1;
    std::vector<float> gridPull_;
    std::vector<uint64_t> gridPullMoves_;
    float wayFrom_ = 0;
    bool waysStarted_ = false;
    std::vector<Way> ways_;             // by place of the grid, then one for any other place
    std::array<Walk, 2> walks_;          // to the left and to the right
    // The heroes' objects as last found. Each is made once per battle under its name, so while
    // it lives it is the only one of that name.
    std::array<ObjId, 2> heroIds_;
    // The pull's exponentials, which repeat while monsters hold their columns (those of near
    // misses seldom repeat: remembering them costs more than it saves).
    mutable ExpMemo pullExp_;
};

}  // namespace qb::app
