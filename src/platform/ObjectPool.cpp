#include "platform/ObjectPool.h"

namespace qb {

void ObjectPool::add(Object& o) {
    place_[o.id().index] = items_.size();
    items_.emplace_back(o);
    if (free_.size() * 64 < items_.size()) free_.push_back(0);
}

bool ObjectPool::release(const Object& o) {
    const auto it = place_.find(o.id().index);
    if (it == place_.end() || items_[it->second].id() != o.id()) return false;
    const size_t i = it->second;
    const uint64_t bit = uint64_t(1) << (i % 64);
    if (free_[i / 64] & bit) return false;
    free_[i / 64] |= bit;
    return true;
}

void ObjectPool::clear() {
    items_.clear();
    free_.clear();
    place_.clear();
}

}  // namespace qb
