#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace qb {

// Rendered label texts kept by the label's cache key, so a label is rasterized again only when
// its text, style or the drawing scale changed. `Picture` is whatever the backend draws from.
template <class Picture>
class TextCache {
public:
    // The picture kept for this label, or nullptr when it has to be made (key 0 is never kept).
    Picture* find(uint64_t key, uint32_t version, float scale) {
        auto it = entries_.find(key);
        if (key == 0 || it == entries_.end() || it->second.version != version || it->second.scale != scale)
            return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.picture;
    }
    Picture& put(uint64_t key, uint32_t version, float scale, Picture picture) {
        Entry& e = entries_[key];
        e = {version, scale, frame_, std::move(picture)};
        return e.picture;
    }
    // Forgets labels that have not been drawn for a while (gone, or hidden for long).
    void endFrame() {
        ++frame_;
        std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    }

private:
    static constexpr uint64_t kKeepFrames = 120;
    struct Entry {
        uint32_t version = 0;
        float scale = 0;
        uint64_t lastUsed = 0;
        Picture picture;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace qb
