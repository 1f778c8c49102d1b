#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Object.h"

namespace qb {

// A growing list of reusable objects. An object is never destroyed while its scene lives: it is
// parked (above the field, or shrunk to nothing), or flies off the field, and the pool is told,
// which lists it. A listed object is taken again once the owner's rule counts it free, lowest
// place first, so reuse follows list order whatever the order of parking; a new one is added only
// when none is free.
class ObjectPool {
public:
    // Room for the first 64 places' free bits now, so a pool's first object, often made mid-fight,
    // allocates no more than its list does.
    ObjectPool() { free_.reserve(1); }

    // The lowest listed object that `isFree` accepts, taken off the list; nullptr when there is
    // none. A listed object `isFree` refuses (moved back onto the field, or still shrinking) stays
    // listed for a later take.
    template <class IsFree>
    Object* take(IsFree&& isFree) {
        for (size_t w = 0; w < free_.size(); ++w) {
            for (uint64_t bits = free_[w]; bits != 0; bits &= bits - 1) {
                const size_t i = w * 64 + size_t(std::countr_zero(bits));
                Object* o = items_[i].get();
                if (!o || !isFree(*o)) continue;
                free_[w] &= ~(uint64_t(1) << (i % 64));
                return o;
            }
        }
        return nullptr;
    }
    // A new object, in use. An object belongs to one pool at a time.
    void add(Object& o);
    // `o` has parked: it may be taken again. False (and nothing changes) when `o` is not in the
    // pool or is listed already.
    bool release(const Object& o);
    // An object just placed, new or taken, where `isFree` already counts it free stays free.
    template <class IsFree>
    void settle(const Object& o, IsFree&& isFree) {
        if (isFree(o)) release(o);
    }
    // Room for `n` objects and their free bits, so the pool does not grow while a fight plays.
    void reserve(size_t n) {
        items_.reserve(n);
        free_.reserve((n + 63) / 64);
    }
    void clear();

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const ObjRef& operator[](size_t i) const { return items_[i]; }
    const ObjRef& back() const { return items_.back(); }   // the newest
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<ObjRef> items_;
    std::vector<uint64_t> free_;                  // one bit a place: set while listed free
};

}  // namespace qb
