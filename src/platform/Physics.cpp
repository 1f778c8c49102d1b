#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/World.h"

namespace qb {
namespace {
uint32_t gTriggerSerial = 0;

// Uniform grid over the area where anything lives (the field plus parking rows above it);
// boxes beyond it fall into the border cells, which only costs precision, never contacts.
constexpr float kCell = 160;
constexpr float kGridMinX = -2560, kGridMinY = -2560;
constexpr int kCols = 32, kRows = 48;

int cellX(float x) { return std::clamp(int(std::floor((x - kGridMinX) / kCell)), 0, kCols - 1); }
int cellY(float y) { return std::clamp(int(std::floor((y - kGridMinY) / kCell)), 0, kRows - 1); }
}  // namespace

// A serial from the moment the box exists, so one made during a physics step (a bullet fired
// from fixedUpdate or a contact handler) keeps the same contact key in every step.
void Physics::addTrigger(Trigger* t) {
    t->serial_ = ++gTriggerSerial;
    triggers_.push_back(t);
}

void Physics::allow(int a, int b, bool meet) {
    if (!validLayer(a) || !validLayer(b)) return;
    if (meet) {
        mask_[size_t(a)] |= 1u << b;
        mask_[size_t(b)] |= 1u << a;
    } else {
        mask_[size_t(a)] &= ~(1u << b);
        mask_[size_t(b)] &= ~(1u << a);
    }
}

void Physics::reserve(size_t boxes) {
    bodies_.reserve(boxes);
    triggers_.reserve(boxes);
    boxes_.reserve(boxes);
    for (auto& l : byLayer_) l.reserve(boxes);
    // A box may cover a few cells and meet a few others.
    for (auto* pairs : {&current_, &previous_, &merged_}) pairs->reserve(4 * boxes);
    cellItems_.reserve(4 * boxes);
    touched_.reserve(4 * boxes);
    beginsNow_.reserve(4 * boxes);
}

void Physics::reset() {
    current_.clear();
    previous_.clear();
}

void Physics::removeDead() {
    bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(), [](Body* b) { return !b->alive(); }), bodies_.end());
    triggers_.erase(std::remove_if(triggers_.begin(), triggers_.end(), [](Trigger* t) { return !t->alive(); }),
                    triggers_.end());
}

Physics::Box Physics::makeBox(Trigger* t) const {
    // One walk up the parents gives the centre (Object::toWorld of the offset), the scale and the
    // turn; a level turns the point only when there is something to turn (a box on its origin).
    Vec2 c = t->offset, s{1, 1};
    float deg = 0;
    for (const Object* q = &t->object(); q; q = q->parent()) {
        c = {c.x * (q->mirror ? -q->scale.x : q->scale.x), c.y * q->scale.y};
        if (q->rotation != 0 && (c.x != 0 || c.y != 0)) {
            float a = q->rotation * kDegToRad, cs = cosine(a), sn = sine(a);
            c = {c.x * cs - c.y * sn, c.x * sn + c.y * cs};
        }
        c = {c.x + q->position.x, c.y + q->position.y};
        s = {s.x * q->scale.x, s.y * q->scale.y};
        deg += q->rotation;
    }
    float rot = deg * kDegToRad;
    Box b{};
    b.cx = c.x;
    b.cy = c.y;
    b.hx = std::abs(t->size.x * s.x) * 0.5f;
    b.hy = std::abs(t->size.y * s.y) * 0.5f;
    b.cs = rot == 0 ? 1 : cosine(rot);
    b.sn = rot == 0 ? 0 : sine(rot);
    float ex = std::abs(b.cs) * b.hx + std::abs(b.sn) * b.hy;
    float ey = std::abs(b.sn) * b.hx + std::abs(b.cs) * b.hy;
    b.minX = c.x - ex;
    b.maxX = c.x + ex;
    b.minY = c.y - ey;
    b.maxY = c.y + ey;
    b.x0 = int16_t(cellX(b.minX));
    b.x1 = int16_t(cellX(b.maxX));
    b.y0 = int16_t(cellY(b.minY));
    b.y1 = int16_t(cellY(b.maxY));
    b.serial = t->serial();
    b.trigger = t;
    return b;
}

bool Physics::overlap(const Box& a, const Box& b) {
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    bool aAligned = std::abs(a.sn) < 1e-6f || std::abs(a.cs) < 1e-6f;
    bool bAligned = std::abs(b.sn) < 1e-6f || std::abs(b.cs) < 1e-6f;
    if (aAligned && bAligned) return true;
    // Separating axes of two oriented boxes.
    const float axes[4][2] = {{a.cs, a.sn}, {-a.sn, a.cs}, {b.cs, b.sn}, {-b.sn, b.cs}};
    float dx = b.cx - a.cx, dy = b.cy - a.cy;
    for (auto& ax : axes) {
        float dist = std::abs(dx * ax[0] + dy * ax[1]);
        float ra = a.hx * std::abs(a.cs * ax[0] + a.sn * ax[1]) + a.hy * std::abs(-a.sn * ax[0] + a.cs * ax[1]);
        float rb = b.hx * std::abs(b.cs * ax[0] + b.sn * ax[1]) + b.hy * std::abs(-b.sn * ax[0] + b.cs * ax[1]);
        if (dist > ra + rb) return false;
    }
    return true;
}

void Physics::collect() {
    boxes_.clear();
    for (auto& l : byLayer_) l.clear();
    for (Trigger* t : triggers_) {
        if (!t->alive() || !validLayer(t->layer)) continue;   // a layer off the table meets nothing
        Box b = makeBox(t);
        if (empty(b)) continue;   // scaled to nothing: hidden
        byLayer_[size_t(t->layer)].push_back(uint32_t(boxes_.size()));
        boxes_.push_back(b);
    }
}

// Boxes of layer `lb` go into the grid; boxes of `la` query it. A pair seen in several cells
// is kept only in the cell holding the corner (max of mins), so it is reported once.
// Boxes come in serial order, so the pairs of one layer pair come out sorted by key once each
// box's few partners are sorted: no sort of the whole list is needed.
void Physics::detectLayers(int la, int lb) {
    const auto& A = byLayer_[size_t(la)];
    const auto& B = byLayer_[size_t(lb)];
    if (A.empty() || B.empty()) return;
    // A counting sort over the cells the boxes touch, not over the whole grid: the cost follows
    // the boxes. The dense per-cell arrays are left all zero for the next layer pair.
    if (cellCount_.empty()) {
        cellCount_.assign(size_t(kCols * kRows), 0);
        cellStart_.assign(size_t(kCols * kRows), 0);
        cellFill_.assign(size_t(kCols * kRows), 0);
    }
    touched_.clear();
    for (uint32_t bi : B) {
        const Box& b = boxes_[bi];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                const size_t c = size_t(y * kCols + x);
                if (cellCount_[c]++ == 0) touched_.push_back(uint32_t(c));
            }
    }
    uint32_t total = 0;
    for (uint32_t c : touched_) {
        cellStart_[c] = cellFill_[c] = total;
        total += cellCount_[c];
    }
    cellItems_.resize(total);
    for (uint32_t bi : B) {
        const Box& b = boxes_[bi];
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) cellItems_[cellFill_[size_t(y * kCols + x)]++] = bi;
    }
    const size_t runStart = current_.size();
    for (uint32_t ai : A) {
        const Box& a = boxes_[ai];
        const size_t group = current_.size();
        for (int y = a.y0; y <= a.y1; ++y)
            for (int x = a.x0; x <= a.x1; ++x) {
                const size_t c = size_t(y * kCols + x);
                const uint32_t end = cellStart_[c] + cellCount_[c];
                for (uint32_t k = cellStart_[c]; k < end; ++k) {
                    uint32_t bi = cellItems_[k];
                    const Box& b = boxes_[bi];
                    if (la == lb && a.serial >= b.serial) continue;
                    if (std::max(a.x0, b.x0) != x || std::max(a.y0, b.y0) != y) continue;
                    if (!overlap(a, b)) continue;
                    current_.push_back({(uint64_t(a.serial) << 32) | b.serial, ai, bi});
                }
            }
        if (current_.size() - group > 1) std::sort(current_.begin() + std::ptrdiff_t(group), current_.end());
    }
    for (uint32_t c : touched_) cellCount_[c] = 0;
    // Merge this layer pair's run with the runs before it (scratch kept: no allocation when warm).
    if (runStart > 0 && current_.size() > runStart) {
        merged_.clear();
        std::merge(current_.begin(), current_.begin() + std::ptrdiff_t(runStart),
                   current_.begin() + std::ptrdiff_t(runStart), current_.end(), std::back_inserter(merged_));
        std::swap(current_, merged_);
    }
}

void Physics::step(World& world) {
    const double dt = kStep;
    for (Body* b : bodies_) {
        if (!b->alive()) continue;
        Object& o = b->object();
        o.position.x += float(b->velocity.x * dt);
        o.position.y += float(b->velocity.y * dt);
    }
    std::swap(previous_, current_);
    current_.clear();
    collect();
    for (int la = 0; la < kLayers; ++la)
        for (int lb = la; lb < kLayers; ++lb)
            if (meets(la, lb)) detectLayers(la, lb);

    // Begins: pairs now that were not there in the previous step.
    beginsNow_.clear();
    size_t j = 0;
    for (size_t i = 0; i < current_.size(); ++i) {
        uint64_t key = current_[i].key;
        while (j < previous_.size() && previous_[j].key < key) ++j;
        if (j < previous_.size() && previous_[j].key == key) continue;
        beginsNow_.push_back(uint32_t(i));
    }
    begins_ += beginsNow_.size();
    if (!dispatch_) return;
    (void)world;
    bool dropped = false;
    for (uint32_t k : beginsNow_) {
        Pair& p = current_[k];
        Trigger* ta = boxes_[p.a].trigger;
        Trigger* tb = boxes_[p.b].trigger;
        // An earlier contact of this step may have moved one away (a bullet parked on its
        // first hit): only boxes that still touch meet, and a pair that did not meet is not
        // remembered as touching, so it begins when the boxes really touch again.
        if (!ta->alive() || !tb->alive() || !touching(makeBox(ta), makeBox(tb))) {
            p.key = UINT64_MAX;
            dropped = true;
            continue;
        }
        // Both sides hear of the contact, even when the first side's handler destroys itself.
        Object& oa = ta->object();
        Object& ob = tb->object();
        for (size_t i = 0; i < oa.components().size() && oa.alive(); ++i) oa.components()[i]->onTrigger(ob);
        for (size_t i = 0; i < ob.components().size() && ob.alive(); ++i) ob.components()[i]->onTrigger(oa);
    }
    if (dropped)
        current_.erase(std::remove_if(current_.begin(), current_.end(),
                                      [](const Pair& p) { return p.key == UINT64_MAX; }),
                       current_.end());
}

}  // namespace qb
