#include "platform/ObjectPool.h"

namespace qb {

void ObjectPool::add(Object& o) {
    o.poolPlace_ = uint32_t(items_.size());
    items_.emplace_back(o);
    if (free_.size() * 64 < items_.size()) free_.push_back(0);
}

// The place an object remembers may be another pool's, or a former life's: the handle there
// must be this very object.
bool ObjectPool::release(const Object& o) {
    const size_t i = o.poolPlace_;
    if (i >= items_.size() || items_[i].id() != o.id()) return false;
    const uint64_t bit = uint64_t(1) << (i % 64);
    if (free_[i / 64] & bit) return false;
    free_[i / 64] |= bit;
    return true;
}

void ObjectPool::clear() {
    items_.clear();
    free_.clear();
}

}  // namespace qb
