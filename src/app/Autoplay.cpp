#include "app/Autoplay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <typeinfo>
#include <string>

#include "app/AutoplayTuning.h"
#include "app/Session.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Physics.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb::app {

using namespace battle_bot;

namespace {

constexpr Vec2 kDragStart{0, -1100}; // where the finger goes down: clear of every button

bool shown(const Object* o) {
    for (; o; o = o->parent())
        if (o->scale.x == 0 || o->scale.y == 0) return false;
    return true;
}

}  // namespace

Autoplay::Autoplay(Session& session, int stage, bool home) : s_(session), stage_(stage), home_(home) {
    int& open = qb::session(s_.world()).progress.openStage;
    open = std::max(open, stage_);
    s_.recordCommand("set GameManager.OpenStage " + std::to_string(open));
    // Room for a crowded field, so looking at it does not grow the lists in play.
    constexpr size_t kField = 1024;
    seen_.resize(2 * kField);
    for (auto& kind : found_) kind.reserve(kField);
    for (auto& column : buckets_) column.reserve(kField);
    threats_.reserve(kField);
    triggerKinds_.reserve(64);
    for (float x = -kLimitX; x <= kLimitX; x += kStep) grid_.push_back(x);
    candidates_.reserve(grid_.size());
    gridPull_.resize(grid_.size());
    gridPullMoves_.resize(grid_.size());
    ways_.resize(grid_.size() + 1);
    for (Walk& walk : walks_) walk.points.resize(kWayPoints), walk.walked.resize(kWayPoints + 1);
    for (auto& row : targets_) row.reserve(kField);
    for (auto& row : pullTargets_) row.reserve(kField);
    reach_.reserve(kField);
}

bool Autoplay::pressButton(const char* name) {
    Button* b = s_.world().findButton(name);
    if (!b || !shown(&b->object())) return false;
    release();
    tapAt_ = b->object().worldPosition();
    s_.world().input().pointerDown(tapAt_);
    tapping_ = true;
    return true;
}

bool Autoplay::quickTap(const char* name) {
    Button* b = s_.world().findButton(name);
    if (!b || !shown(&b->object())) return false;
    release();
    s_.world().input().pointerDown(b->object().worldPosition());
    s_.world().input().pointerUp(b->object().worldPosition());
    return true;
}

void Autoplay::release() {
    if (dragging_) s_.world().input().pointerUp(s_.world().input().pointer().position);
    dragging_ = false;
}

void Autoplay::beforeFrame() {
    World& w = s_.world();
    if (tapping_) {   // a tap is a frame down, then up
        w.input().pointerUp(tapAt_);
        tapping_ = false;
        wait_ = 6;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const std::string& scene = w.sceneName();
    if (scene == "Title") {
        pressButton("TitleManager.LoadHome");
        return;
    }
    if (scene == "Home") {
        if (home_) {
            playHome();
            return;
        }
        char button[32];   // on the stack: the name is longer than a string keeps in place
        std::snprintf(button, sizeof button, "StageClick[%d].Click", stage_);
        pressButton(button);
        wait_ = 30;
        return;
    }
    if (scene != "Battle") return;
    // Time stands still while the tutorial is shown: its pages are turned one quick tap a frame.
    if (quickTap("Tutrial.EndButton") || quickTap("Tutrial.NextButton")) return;
    if (qb::session(s_.world()).run.state == GameState::Clear) {
        release();
        // The first run of a fresh install is on the first stage: the bot goes home for its own, and
        // with --home it goes home after every run.
        const bool own = qb::session(s_.world()).run.stage == stage_;
        if (pressButton(own && !home_ ? "ResaultWindow.PushRetry" : "ResaultWindow.PushBackHome")) wait_ = 30;
        return;
    }
    if (qb::session(s_.world()).run.state == GameState::Play) playBattle();
}

// The object's first trigger box, as Object::get<Trigger> finds it, with the answer to "is this
// kind of component a trigger box" kept for each kind seen (a dynamic_cast per component is slow).
const Trigger* Autoplay::firstTrigger(const Object& o) {
    for (Component* c : o.components()) {
        const std::type_info* kind = &typeid(*c);
        auto known = std::find_if(triggerKinds_.begin(), triggerKinds_.end(), [&](auto& k) { return k.first == kind; });
        if (known == triggerKinds_.end()) known = triggerKinds_.insert(known, {kind, dynamic_cast<Trigger*>(c) != nullptr});
        if (known->second) return static_cast<const Trigger*>(c);
    }
    return nullptr;
}

Vec2 Autoplay::halfOf(const Object& o, const Trigger* t) {
    if (t) {
        Vec2 s = o.worldScale();
        return {0.5f * std::fabs(t->size.x * s.x), 0.5f * std::fabs(t->size.y * s.y)};
    }
    return {40, 40};
}

inline Autoplay::Seen& Autoplay::seen(const Object& o) {
    const ObjId id = o.id();
    if (id.index >= seen_.size()) seen_.resize(std::max<size_t>(id.index + 1, 2 * seen_.size()));
    Seen& s = seen_[id.index];
    if (s.gen != id.gen) {
        s = Seen{};
        s.gen = id.gen;
    }
    if (!s.box && s.componentsLooked != o.components().size()) {
        s.box = firstTrigger(o);
        s.componentsLooked = o.components().size();
    }
    return s;
}

void Autoplay::collectThreats() {
    World& w = s_.world();
    threats_.clear();
    for (auto& row : targets_) row.clear();
    // Things move in physics steps, so speeds come from the steps run since the last look.
    uint64_t steps = w.physicsSteps() - lastSteps_;
    lastSteps_ = w.physicsSteps();
    const uint64_t look = ++looks_;
    auto note = [&](const Object& o, bool shootable) {
        Vec2 at = o.worldPosition();
        Seen& s = seen(o);
        // An object noted twice in a look (an attacker with a tagged trigger) is the same both times.
        if (s.look + 1 == look) {
            double dt = double(steps) * Physics::kStep;
            s.velocity = dt > 0 ? Vec2{float((at.x - s.at.x) / dt), float((at.y - s.at.y) / dt)} : s.velocity;
        } else if (s.look != look) {
            s.velocity = {};
        }
        s.look = look;
        s.at = at;
        threats_.push_back({at, s.velocity, halfOf(o, s.box)});
        // A target off the number line pulls nowhere: its pull would be exp(-inf) or not a number.
        if (shootable && at.y > -150 && std::isfinite(at.x)) targets_[at.y < 600 ? 0 : 1].push_back(at.x);
    };
    // Bullets and attackers first, then monsters by tag, each in the order the world keeps them.
    constexpr std::array<std::string_view, 2> kAttackers{"EnemyBullet", "ObjectDirectAttack"};
    constexpr std::array<std::string_view, 1> kBoxes{"Trigger"};
    constexpr std::array<std::string_view, 3> kTags{"Monster", "SummonMonster", "Boss"};
    for (auto& kind : found_) kind.clear();
    for (const Component* c : w.componentsOf(kAttackers))
        if (c->alive()) found_[0].push_back(&c->object());
    // One entry per monster: its trigger stands for it. The world keeps the tagged boxes apart
    // from the heroes' shots and drops.
    for (const Component* c : w.componentsOf(kBoxes, kTags)) {
        if (!c->alive()) continue;
        const std::string& tag = c->object().tag();
        for (size_t k = 0; k < kTags.size(); ++k)
            if (tag == kTags[k] && shown(&c->object())) found_[k + 1].push_back(&c->object());
    }
    for (size_t k = 0; k < found_.size(); ++k)
        for (const Object* o : found_[k]) note(*o, k > 0);
    for (auto& row : targets_) std::sort(row.begin(), row.end());
    // Compared bit for bit: the same bits pull the same.
    auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
    };
    if (!same(targets_[0], pullTargets_[0]) || !same(targets_[1], pullTargets_[1])) {
        pullTargets_ = targets_;
        ++targetMoves_;
    }
}

void Autoplay::playBattle() {
    int front = qb::session(s_.world()).heroes.front;
    Object* hero = heroObject(front);
    if (!hero) return;
    collectThreats();
    Vec2 at = hero->worldPosition();

    heroHalf_ = halfOf(*hero, seen(*hero).box);
    // Every look below ends by the time the farthest candidate is reached, plus the horizon.
    const float farthest = std::max({std::fabs(kLimitX - at.x), std::fabs(kLimitX + at.x), std::fabs(aim_ - at.x)});
    planRow(at.y, farthest / kMaxMove + kHorizon);
    constexpr float kNoCutoff = std::numeric_limits<float>::infinity();
    // Staying put is weighed first and wins every tie; among the other places the leftmost of
    // the lowest wins. They are weighed nearest the last aim first: a good score found early lets
    // the poorer ones stop sooner.
    // Staying put has no way to walk and looks only from here: its danger is the hero's own.
    const float here = danger(at.x);
    startWays(at.x);
    float bestX = at.x, bestScore = stayScore(at.x, here);
    bool moving = false;
    // Outwards from the place nearest the aim, the two sides merged by distance; the order stays
    // while the aim does.
    if (!(candidatesAim_ == aim_)) {
        candidatesAim_ = aim_;
        candidates_.clear();
        size_t right = size_t(std::lower_bound(grid_.begin(), grid_.end(), aim_) - grid_.begin()), left = right;
        while (left > 0 || right < grid_.size()) {
            const bool takeLeft =
                left > 0 && (right == grid_.size() || std::fabs(grid_[left - 1] - aim_) <= std::fabs(grid_[right] - aim_));
            candidates_.push_back(takeLeft ? --left : right++);
        }
    }
    float tieCutoff = std::nextafter(bestScore, kNoCutoff);   // what a tie-winner must come under
    for (size_t place : candidates_) {
        const float x = grid_[place];
        // Walking nowhere scores as staying put, which it cannot beat: the tie goes to staying.
        if (std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(at.x)) continue;
        // Places it takes a few frames to reach, but for the aim, are weighed every other
        // frame, the even and the odd ones in turn: they are only ever a frame out of date.
        if (std::fabs(x - at.x) > kNear && !(x == aim_) && (place + looks_) % 2) continue;
        const bool winsTies = moving && x < bestX;
        const float sc = score(place, x, winsTies ? tieCutoff : bestScore);
        if (sc < bestScore || (winsTies && sc == bestScore))
            bestScore = sc, bestX = x, moving = true, tieCutoff = std::nextafter(bestScore, kNoCutoff);
    }
    // Keep the last aim unless the new one is clearly better: no dithering between two gaps.
    if (std::fabs(aim_ - at.x) > 1 &&
        score(placeOf(aim_), aim_, std::nextafter(bestScore + 0.3f, kNoCutoff)) <= bestScore + 0.3f)
        bestX = aim_;
    aim_ = bestX;

    // Swap when the front hero has nowhere safe to go and the other one stands safer.
    Object* other = nullptr;
    if (here > kSafeDanger * 3 && danger(bestX) > kSafeDanger * 3 &&
        qb::session(s_.world()).heroes.alive[size_t(1 - front)] && (other = heroObject(1 - front))) {
        Vec2 o = other->worldPosition();
        if (danger(o.x) < here * 0.5f && pressButton("TotchChange.ChangeButton")) return;
    }
    dragFrontTo(*hero, bestX);
}

Object* Autoplay::heroObject(int hero) {
    constexpr std::array<std::string_view, 2> kNames{"Player", "Player1"};
    ObjId& kept = heroIds_[size_t(hero)];
    Object* o = s_.world().resolve(kept);
    if (o && o->alive() && o->name() == kNames[size_t(hero)]) return o;
    o = s_.world().find(kNames[size_t(hero)]);
    kept = o ? o->id() : ObjId{};
    return o;
}

void Autoplay::dragFrontTo(Object& hero, float x) {
    World& w = s_.world();
    // The finger's displacement was measured from the old front hero: start a new press.
    if (dragging_ && dragHero_ != qb::session(s_.world()).heroes.front) release();
    if (!dragging_) {
        dragHero_ = qb::session(s_.world()).heroes.front;
        pressAt_ = kDragStart;
        heroAtPress_ = hero.position.x;
        w.input().pointerDown(pressAt_);
        dragging_ = true;
        return;
    }
    // The drag is relative: the hero follows the finger's displacement since the press.
    float current = w.input().pointer().position.x;
    float wanted = pressAt_.x + (x - heroAtPress_);
    float step = kMaxMove / float(s_.fps());
    float next = current + std::clamp(wanted - current, -step, step);
    w.input().pointerMove({next, pressAt_.y});
}

}  // namespace qb::app
