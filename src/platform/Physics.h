#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Object.h"

namespace qb {

// Velocity in canvas units per second, integrated each physics step (no gravity, no drag).
class Body : public Component {
public:
    QB_COMPONENT(Body)
    Vec2 velocity;
};

// A box that raises onTrigger on both objects when an overlap with a box of a layer that may
// meet its own begins. The box follows the object's world position, scale and rotation.
class Trigger : public Component {
public:
    QB_COMPONENT(Trigger)
    Vec2 size{10, 10};
    Vec2 offset;
    int layer = 0;
    uint32_t serial() const { return serial_; }   // order of registration: fixes contact order

private:
    friend class Physics;
    uint32_t serial_ = 0;
};

class Physics {
public:
    static constexpr int kLayers = 16;
    static constexpr double kStep = 0.02;   // seconds of scaled time per physics step

    void allow(int layerA, int layerB, bool meet = true);
    bool meets(int a, int b) const { return validLayer(a) && validLayer(b) && ((mask_[size_t(a)] >> b) & 1u); }

    // Integrates bodies, finds overlaps and raises onTrigger for each contact that began.
    void step(World& world);
    void setDispatch(bool on) { dispatch_ = on; }   // off: count contacts only (benchmarks)
    void reserve(size_t boxes);   // room for that many boxes and their contacts, ahead
    void reset();   // scene change: forget every contact
    size_t contactCount() const { return current_.size(); }
    uint64_t beginCount() const { return begins_; }

    void addBody(Body* b) { bodies_.push_back(b); }
    void addTrigger(Trigger* t);
    void removeDead();   // end of frame: drop components of destroyed objects

private:
    struct Box {
        float minX, minY, maxX, maxY;
        float cx, cy, hx, hy, cs, sn;   // oriented box: centre, half extents, rotation
        int16_t x0, y0, x1, y1;         // grid cells covered
        uint32_t serial;
        Trigger* trigger;
    };
    struct Pair {
        uint64_t key;   // serial of a << 32 | serial of b; UINT64_MAX: dropped before dispatch
        uint32_t a, b;   // indices into boxes_
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    void collect();
    void detectLayers(int la, int lb);
    static bool overlap(const Box& a, const Box& b);
    static bool empty(const Box& b) { return b.hx <= 0 || b.hy <= 0; }
    static bool touching(const Box& a, const Box& b) { return !empty(a) && !empty(b) && overlap(a, b); }
    static bool validLayer(int l) { return l >= 0 && l < kLayers; }
    Box makeBox(Trigger* t) const;

    std::array<uint32_t, kLayers> mask_{};
    std::vector<Body*> bodies_;
    std::vector<Trigger*> triggers_;
    std::array<std::vector<uint32_t>, kLayers> byLayer_;
    std::vector<Box> boxes_;
    std::vector<Pair> current_, previous_, merged_;
    std::vector<uint32_t> cellCount_, cellStart_, cellFill_, cellItems_;
    std::vector<uint32_t> touched_;   // cells holding a box of the layer pair being checked
    std::vector<uint32_t> beginsNow_;   // indices into current_
    uint64_t begins_ = 0;
    bool dispatch_ = true;
};

}  // namespace qb
