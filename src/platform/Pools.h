#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qb {

// Pool sizes by pool name ("PlayerShot.BulletList", "HitEffectManager.HitEffectList", ...), read by the
// driver's `pools` and the soak runs. A pool's owner registers a reader once; the same name
// registered again replaces the reader, so scene reloads do not pile up entries.
class PoolSizes {
public:
    static PoolSizes& instance() {
        static PoolSizes pools;
        return pools;
    }
    void add(std::string name, std::function<size_t()> size) {
        auto it = std::find_if(readers_.begin(), readers_.end(), [&](auto& r) { return r.first == name; });
        if (it != readers_.end()) it->second = std::move(size);
        else readers_.emplace_back(std::move(name), std::move(size));
    }
    std::vector<std::pair<std::string, size_t>> snapshot() const {
        std::vector<std::pair<std::string, size_t>> out;
        for (auto& [name, size] : readers_) out.emplace_back(name, size());
        return out;
    }

private:
    std::vector<std::pair<std::string, std::function<size_t()>>> readers_;
};

}  // namespace qb
