#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "platform/NameMap.h"

namespace qb {

// A picture by id with its natural size (pixels of the art times its scale).
struct Sprite {
    int id = -1;
    float width = 0, height = 0;
    bool valid() const { return id >= 0; }
    bool operator==(const Sprite& o) const { return id == o.id; }
};

// Every picture the game draws, registered once by name.
class SpriteBank {
public:
    using Painter = std::function<Image()>;

    // `scale`: canvas units per art pixel (nearest-filtered when drawn).
    Sprite add(std::string name, Image image, float scale = 1);
    // A picture painted when first drawn, so that a start pays only for what it shows. The
    // painter must make a picture of the size given.
    Sprite addPainted(std::string name, int width, int height, float scale, Painter paint);
    Sprite find(std::string_view name) const;   // invalid sprite when unknown
    const Image& image(int id) const;           // paints it first when it is still to be painted
    Sprite sprite(int id) const { return entries_[size_t(id)].sprite; }
    const std::string& name(int id) const { return entries_[size_t(id)].name; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        mutable Image image;
        mutable Painter paint;   // empty once painted
        Sprite sprite;
        int width = 0, height = 0;   // art pixels
    };
    Sprite addEntry(std::string name, Image image, Painter paint, int width, int height, float scale);
    std::vector<Entry> entries_;
    NameMap<int> byName_;
};

}  // namespace qb
