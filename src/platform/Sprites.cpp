/*
 * Stores pictures in a growing vector whose index is the sprite id, with a map from name to id.
 * Both ways of adding meet in addEntry; a painted picture keeps only its painter and size until
 * image() first asks for it.
 */
#include "platform/Sprites.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qb {

Sprite SpriteBank::add(std::string name, Image image, float scale) {
    int w = image.width, h = image.height;
    return addEntry(std::move(name), std::move(image), nullptr, w, h, scale);
}

Sprite SpriteBank::addPainted(std::string name, int width, int height, float scale, Painter paint) {
    return addEntry(std::move(name), Image(), std::move(paint), width, height, scale);
}

Sprite SpriteBank::addEntry(std::string name, Image image, Painter paint, int width, int height, float scale) {
    int id = int(entries_.size());
    Sprite s{id, width * scale, height * scale};
    // Must come before the name is moved below. A repeated name now finds the new sprite, while
    // the old id still reaches its own entry.
    byName_[name] = id;
    entries_.push_back({std::move(name), std::move(image), std::move(paint), s, width, height});
    return s;
}

Sprite SpriteBank::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? Sprite{} : entries_[size_t(it->second)].sprite;
}

const Image& SpriteBank::image(int id) const {
    const Entry& e = entries_[size_t(id)];
    if (e.paint) {
        // Taking the painter out first means it runs once. It must not add sprites to this bank,
        // because that could move the entry `e` refers to.
        Image painted = std::exchange(e.paint, nullptr)();
        // A picture of another size would be drawn stretched: a fault in the art, caught here.
        if (painted.width != e.width || painted.height != e.height) {
            std::fprintf(stderr, "sprites: '%s' was painted %dx%d, not the size it was registered at\n",
                         e.name.c_str(), painted.width, painted.height);
            std::abort();
        }
        e.image = std::move(painted);
    }
    return e.image;
}

}  // namespace qb
