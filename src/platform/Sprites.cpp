#include "platform/Sprites.h"

namespace qb {

Sprite SpriteBank::add(std::string name, Image image, float scale) {
    int id = int(entries_.size());
    Sprite s{id, image.width * scale, image.height * scale};
    byName_[name] = id;
    entries_.push_back({std::move(name), std::move(image), s});
    return s;
}

Sprite SpriteBank::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? Sprite{} : entries_[size_t(it->second)].sprite;
}

}  // namespace qb
