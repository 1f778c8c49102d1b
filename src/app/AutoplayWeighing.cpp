#include "app/Autoplay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "app/AutoplayTuning.h"

// How the bot weighs the places the front hero could go: the threats planned along its row, the
// danger of a look at a place between two times, the ways there and the scores.
namespace qb::app {

using namespace battle_bot;

namespace {
constexpr float kBucketLeft = -700, kBucketWidth = 50;   // columns of the field, for looking threats up by x
// Never decreasing in x, so a threat filed under the columns of its ends is found in between.
size_t bucketOf(float x, size_t buckets) {
    const float b = (x - kBucketLeft) * (1 / kBucketWidth);
    return !(b > 0) ? 0 : b >= float(buckets - 1) ? buckets - 1 : size_t(int(b));
}
}  // namespace

void Autoplay::planRow(float y, float latest) {
    reach_.clear();
    for (auto& b : buckets_) b.clear();
    columnTimes_.fill({std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()});
    // A column's times span those of the threats filed under it.
    auto file = [&](size_t column, uint32_t i) {
        buckets_[column].push_back(i);
        auto& [from, to] = columnTimes_[column];
        from = std::min(from, reach_[i].from), to = std::max(to, reach_[i].to);
    };
    rowY_ = y;
    latest_ = latest;
    constexpr float kAlways = std::numeric_limits<float>::infinity();
    for (const Threat& t : threats_) {
        // Rows closer than this may bring the gap under the margin, with room for rounding.
        const double nearY = double(t.half.y) + heroHalf_.y + kMargin;
        const double d = double(t.at.y) - y, vy = t.velocity.y;
        const double roomY = nearY + 1 + 1e-5 * (std::fabs(double(t.at.y)) + std::fabs(double(y)) + nearY);
        Reach r{t.at, t.velocity, t.half.x + heroHalf_.x, t.half.y + heroHalf_.y, -kAlways, kAlways, -kAlways, kAlways};
        if (!std::isfinite(roomY) || !std::isfinite(d) || !std::isfinite(vy)) {
            reach_.push_back(r);   // weighed in full, as it comes
            for (size_t b = 0; b < buckets_.size(); ++b) file(b, uint32_t(reach_.size() - 1));
            continue;
        }
        if (vy == 0) {
            if (std::fabs(d) >= roomY) continue;
        } else {
            const double a = (-roomY - d) / vy, b = (roomY - d) / vy;
            r.from = float(std::min(a, b));
            r.to = float(std::max(a, b));
        }
        // The columns it may come near in, between now and the latest time asked about.
        const double first = std::max(0.0, double(r.from)), last = std::min(double(latest), double(r.to));
        reach_.push_back(r);
        if (first > last) continue;
        const double x0 = double(t.at.x) + double(t.velocity.x) * first;
        const double x1 = double(t.at.x) + double(t.velocity.x) * last;
        const double nearX = double(t.half.x) + heroHalf_.x + kMargin;
        const double roomX = nearX + 1 +
                             1e-5 * (std::fabs(double(t.at.x)) + std::fabs(double(t.velocity.x)) * last + nearX +
                                     std::fabs(x0) + std::fabs(x1));
        Reach& kept = reach_.back();
        if (std::isfinite(roomX) && std::isfinite(x0) && std::isfinite(x1)) {
            kept.left = float(std::min(x0, x1) - roomX);
            kept.right = float(std::max(x0, x1) + roomX);
        }
        const size_t lo = std::isfinite(kept.left) ? bucketOf(kept.left, buckets_.size()) : 0;
        const size_t hi = std::isfinite(kept.right) ? bucketOf(kept.right, buckets_.size()) : buckets_.size() - 1;
        for (size_t b = lo; b <= hi; ++b) file(b, uint32_t(reach_.size() - 1));
    }
}


inline bool Autoplay::addNear(float& sum, float gap, float weight, const Stop* stop) const {
    // Near misses count a little, touches a lot; near threats weigh more than far-off ones.
    // (A touch weighs exp(-0) = 1 exactly, so the call is saved.)
    sum += (gap <= 0 ? 1.0f : std::exp(-std::max(0.0f, gap) / (kMargin / 3))) * weight;
    return stop && total((stop->before + sum) + stop->after, stop->pull, stop->edge, stop->distance) >= stop->cutoff;
}

// A look within the planned times looks at its column's threats only.
Autoplay::Look Autoplay::look(float x, float from, float to) const {
    const bool planned = from >= 0 && to <= latest_ && std::isfinite(x);
    return {x, from, to, planned ? uint32_t(bucketOf(x, buckets_.size())) : kEveryColumn};
}

// A look at a column where no threat is filed, or none at the times looked at, weighs nothing.
inline bool Autoplay::nothingNear(const Look& l) const {
    if (l.column == kEveryColumn) return false;
    return buckets_[l.column].empty() || l.to < columnTimes_[l.column].first || l.from > columnTimes_[l.column].second;
}

// Only the threats that reach the row are looked at, and only where and when they can: the rest
// would add nothing, so the sum is the same, term by term and in the same order.
float Autoplay::proximity(const Look& l, const Stop* stop) const {
    const bool planned = l.column != kEveryColumn;
    const auto& column = buckets_[planned ? l.column : 0];
    const size_t count = planned ? column.size() : reach_.size();
    const float x = l.x, from = l.from, to = l.to;
    // The times it weighs, a tenth of a second apart; no look spans more than the horizon.
    std::array<float, 16> times, weights;
    size_t n = 0;
    for (float time = from; time <= to && n < times.size(); time += kLook) {
        weights[n] = 1.5f - time / kHorizon;
        times[n++] = time;
    }
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const Reach& r = reach_[planned ? column[i] : i];
        // Mostly false and hard to foresee: one branch for all four.
        if ((to < r.from) | (from > r.to) | (planned & ((x < r.left) | (x > r.right)))) continue;
        // The times only rise: before its earliest one the threat is not yet near, past its
        // latest one it is done with.
        size_t j = 0;
        while (j < n && times[j] < r.from) ++j;
        for (; j < n && !(times[j] > r.to); ++j) {
            const float time = times[j];
            // The gap between the two boxes: below zero they touch.
            float gapY = std::fabs(r.at.y + r.velocity.y * time - rowY_) - r.halfY;
            if (gapY >= kMargin) continue;
            float gapX = std::fabs(r.at.x + r.velocity.x * time - x) - r.halfX;
            float gap = std::max(gapX, gapY);
            if (gap < kMargin && addNear(sum, gap, weights[j], stop)) return sum;
        }
    }
    return sum;
}

float Autoplay::danger(float x) const { return proximity(look(x, 0, kHorizon)); }

void Autoplay::startWays(float from) {
    for (Walk& walk : walks_) walk.summed = 0;   // the threats have moved
    if (waysStarted_ && std::bit_cast<uint32_t>(from) == std::bit_cast<uint32_t>(wayFrom_)) return;
    waysStarted_ = true;
    wayFrom_ = from;
    for (Way& w : ways_) w.current = false;
    for (Walk& walk : walks_) walk.looked = 0;
}

size_t Autoplay::placeOf(float x) const {
    const float place = (x + kLimitX) / kStep;
    if (place >= 0 && place < float(grid_.size()) &&
        std::bit_cast<uint32_t>(grid_[size_t(place)]) == std::bit_cast<uint32_t>(x))
        return size_t(place);
    return grid_.size();
}

// A place of the grid keeps its way while the hero stands; any other place has the last way.
inline Autoplay::Way& Autoplay::wayTo(size_t place, float to) {
    Way& w = ways_[place];
    if (!w.current || place == grid_.size()) startWay(w, place, to);
    return w;
}

// Passed at `when` seconds ahead, a point is looked at from a tenth before to a tenth after.
Autoplay::WayPoint Autoplay::wayPoint(float x, float when) const {
    const float lo = std::max(0.0f, when - 0.1f), hi = when + 0.1f;
    return {x, lo, hi, std::isfinite(x) ? uint32_t(bucketOf(x, buckets_.size())) : kEveryColumn};
}

void Autoplay::startWay(Way& w, size_t place, float to) {
    const float from = wayFrom_;
    w.to = to;
    w.edge = edge(to);
    w.distance = std::fabs(to - from) * 0.001f;
    // The heroes pass every point on the way: a gap behind a bullet is no use if the way crosses it.
    w.arrive = std::fabs(to - from) / kMaxMove;
    w.bound = total(0, 1, w.edge, w.distance);
    // Looks that end before the weights reach zero weigh nothing below it, so the sum can only
    // grow, and with it the score (rounding keeps order): once the score so far reaches a cutoff,
    // the rest cannot bring it back under. The look from the end point, which may weigh less than
    // nothing, is then taken first. (The room kept covers the rounding of a look's times.)
    w.timed = w.arrive + 0.1f < kWeightless - 0.1f;
    w.lastFirst = w.timed && w.arrive + kHorizon >= kWeightless - 0.05f;
    w.steps = int(std::ceil(std::fabs(to - from) / kWalkStep));
    w.end = wayPoint(to, w.arrive);
    w.ahead = {to, w.arrive, w.arrive + kHorizon, w.end.column};
    w.current = true;
    w.place = place;
}

inline Autoplay::Look Autoplay::pointLook(const WayPoint& p) const {
    return {p.x, p.lo, p.hi, p.hi <= latest_ ? p.column : kEveryColumn};
}

float Autoplay::walked(int side, int points) {
    Walk& walk = walks_[size_t(side)];
    // The constructor made room for walks across the field; a hero off it may need more.
    if (size_t(points) > walk.points.size()) walk.points.resize(size_t(points)), walk.walked.resize(size_t(points) + 1);
    for (int k = walk.summed + 1; k <= points; ++k) {
        if (k > walk.looked) {
            const float away = kWalkStep * float(k);
            walk.points[size_t(k - 1)] = wayPoint(wayFrom_ + (side ? away : -away), away / kMaxMove);
            walk.looked = k;
        }
        walk.walked[size_t(k)] = walk.walked[size_t(k - 1)] + lookDanger(pointLook(walk.points[size_t(k - 1)]), nullptr);
        walk.summed = k;
    }
    return walk.walked[size_t(points)];
}

inline float Autoplay::lookDanger(const Look& l, const Stop* stop) const { return nothingNear(l) ? 0 : proximity(l, stop); }

float Autoplay::score(size_t place, float to, float cutoff) {
    Way& w = wayTo(place, to);
    const bool canStop = w.timed && std::isfinite(cutoff);
    // Most places are settled by the edges and the distance alone, with no danger and the most
    // pull (no pull is more than 1); the rest is worked out apart, as the look goes on.
    if (canStop && !w.lastFirst && w.bound >= cutoff) return w.bound;
    return weigh(w, cutoff, canStop, canStop && w.lastFirst);
}

float Autoplay::weigh(Way& w, float cutoff, bool canStop, bool lastFirst) {
    float a = 1;   // until worked out, the score is bounded with the most pull
    float sum = 0, last = 0;
    const auto scored = [&] { return total(sum + last, a, w.edge, w.distance); };
    const Look end = pointLook(w.ahead);
    if (lastFirst) last = lookDanger(end, nullptr);
    if (canStop && scored() >= cutoff) return scored();
    a = appeal(w);
    if (canStop && scored() >= cutoff) return scored();
    // The points before its end, shared with every way to that side; the sums only grow.
    const int side = w.to > wayFrom_ ? 1 : 0;
    for (int k = 1; k < w.steps; ++k) {
        sum = walked(side, k);
        if (canStop && scored() >= cutoff) return scored();
    }
    if (w.steps > 0) {
        const Stop stop{sum, last, a, w.edge, w.distance, cutoff};
        sum += lookDanger(pointLook(w.end), canStop ? &stop : nullptr);
        if (canStop && scored() >= cutoff) return scored();
    }
    // Past the walk, the sum is added to last, as the check above adds it.
    const Stop stop{sum, 0, a, w.edge, w.distance, cutoff};
    if (!lastFirst) last = lookDanger(end, canStop ? &stop : nullptr);
    return scored();
}

float Autoplay::edge(float x) { return std::max(0.0f, (std::fabs(x) - 380) / 170); }

float Autoplay::appeal(const Way& w) {
    if (w.place == grid_.size()) return pullAt(w.to);
    if (gridPullMoves_[w.place] != targetMoves_) gridPull_[w.place] = pullAt(w.to), gridPullMoves_[w.place] = targetMoves_;
    return gridPull_[w.place];
}

float Autoplay::pullAt(float x) const {
    // Standing under a monster kills it sooner; never worth more than a little danger.
    // The pull is the largest of exp(-dx²) × weight: with one weight, the nearest monster gives it,
    // so the exponential is worked out only for those as near as the nearest, with room enough
    // that an exponential off by an ulp cannot tell apart the ones left out. The rounded dx² only
    // grows away from x, so those are the neighbours of x in a row sorted by x.
    float best = 0;
    for (size_t row = 0; row < targets_.size(); ++row) {
        const std::vector<float>& xs = targets_[row];
        const float weight = row == 0 ? 1.0f : 0.6f;
        auto square = [x](float t) {
            const float dx = (t - x) / 160;
            return dx * dx;
        };
        const size_t right = size_t(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin());
        float n = std::numeric_limits<float>::infinity();
        if (right > 0) n = square(xs[right - 1]);
        if (right < xs.size()) n = std::min(n, square(xs[right]));
        const float within = n + n * 1e-4f + 1e-5f;
        auto pull = [&](float t) {
            const float dx = (t - x) / 160;
            if (dx * dx > within) return false;
            best = std::max(best, pullExp_(-dx * dx) * weight);
            return true;
        };
        for (size_t i = right; i > 0 && pull(xs[i - 1]); --i) {}
        for (size_t i = right; i < xs.size() && pull(xs[i]); ++i) {}
    }
    return best;
}

float Autoplay::stayScore(float x, float danger) { return total(danger, appeal(wayTo(placeOf(x), x)), edge(x), 0); }

}  // namespace qb::app
