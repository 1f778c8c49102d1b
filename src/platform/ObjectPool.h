#pragma once
#include <cstddef>
#include <vector>

#include "platform/Object.h"

namespace qb {

// A growing list of reusable objects. An object is never destroyed while its scene lives: its
// owner parks it (above the field, or shrunk to nothing) and the pool counts it free there. The
// first free object in list order is taken again; a new one is added only when none is free.
class ObjectPool {
public:
    // The first object `isFree` accepts, or nullptr.
    template <class IsFree>
    Object* firstFree(IsFree&& isFree) const {
        const size_t i = firstFreeIndex(isFree);
        return i < items_.size() ? items_[i].get() : nullptr;
    }
    // Its place in the list, or size() when none is free.
    template <class IsFree>
    size_t firstFreeIndex(IsFree&& isFree) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (Object* o = items_[i].get(); o && isFree(*o)) return i;
        return items_.size();
    }
    void add(Object& o) { items_.emplace_back(o); }
    void reserve(size_t n) { items_.reserve(n); }
    void clear() { items_.clear(); }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const ObjRef& operator[](size_t i) const { return items_[i]; }
    const ObjRef& back() const { return items_.back(); }   // the newest
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<ObjRef> items_;
};

}  // namespace qb
