/*
 * Folds the session's published fields, the count of live objects and the positions in the object
 * tree into one number, in a fixed order on which the result depends.
 */
#include "replay/StateHash.h"

#include <cstring>

#include "platform/World.h"
#include "state/GameSession.h"
#include "state/PublishedFields.h"

namespace qb::replay {

namespace {

// FNV-1a, 64 bits.
class Fnv {
public:
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void add(T v) {
        // Takes the raw bytes, so +0 and -0 hash differently, and a type with padding would bring
        // in stray bytes.
        bytes(&v, sizeof v);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

void addTree(Fnv& h, const Object& o) {
    // A dead object hides its whole subtree from the hash.
    if (!o.alive()) return;
    h.add(o.position.x);
    h.add(o.position.y);
    h.add(o.position.z);
    for (const Object* child : o.children()) addTree(h, *child);
}

}  // namespace

uint64_t stateHash(World& world) {
    Fnv h;
    GameSession& s = session(world);
    for (const PublishedField& f : publishedFields()) {
        Value v = f.get(s);
        // The kind is hashed too, so equal numbers of different kinds stay distinct.
        h.add(uint8_t(v.kind));
        h.add(v.number);
        h.add(v.time.ms);
        for (double d : v.array) h.add(d);
    }
    h.add(uint64_t(world.liveObjectCount()));
    for (const Object* root : world.roots()) addTree(h, *root);
    return h.value();
}

}  // namespace qb::replay
