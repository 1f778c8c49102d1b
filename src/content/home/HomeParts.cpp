/*
 * Builds the small pieces the home windows are put together from: captions, buttons, icons,
 * portraits and framed windows. Each helper hangs its object under the given parent and returns a
 * reference, so the caller can go on adding parts to it. The key button is layered on the push
 * button, and its caption goes through addText, which ties a label to a text key.
 */
#include "content/home/HomeParts.h"

#include "effects/PushButtonAnime.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/WornCostumePortrait.h"
#include "services/LocalizedText.h"

namespace qb::content::home {

std::string indexed(std::string_view name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

Label& addText(World& w, Object& parent, std::string_view name, std::string_view key, Vec2 position, float size,
               Color color) {
    Label& l = addLabel(w, parent, name, w.text().text(key), position, size, color);
    // The label already shows the text looked up above; the stored key is what ties it to the
    // player's language afterwards.
    l.object().add<LocalizedText>().key = std::string(key);
    return l;
}

Object& addPushButton(World& w, Object& parent, std::string_view name, Vec2 position, Vec2 size,
                      InplaceFunction<void()> onClick) {
    Object& b = addButton(w, parent, name, position, size, std::move(onClick));
    b.add<PushButtonAnime>();
    return b;
}

Object& addKeyButton(World& w, Object& parent, std::string_view name, Vec2 position, std::string_view sprite,
                     Vec2 size, std::string_view key, InplaceFunction<void()> onClick, float captionSize) {
    Object& b = addPushButton(w, parent, name, position, size, std::move(onClick));
    addPicture(w, b, sprite, size);
    // The caption object is named after its button. With an empty key the button stays bare, and
    // the caller can put its own icon and figure on it.
    if (!key.empty()) addText(w, b, std::string(name) + ".Caption", key, {0, 4}, captionSize, kCaption);
    return b;
}

Object& addIcon(World& w, Object& parent, std::string_view sprite, Vec2 position, float size) {
    Object& o = w.create(std::string("Icon.") + std::string(sprite), &parent);
    o.position = {position.x, position.y, 0};
    addPicture(w, o, sprite, {size, size});
    return o;
}

Object& addWornPortrait(World& w, Object& parent, std::string_view name, int hero, Vec2 position, float size) {
    Object& o = w.create(name, &parent);
    o.position = {position.x, position.y, 0};
    auto& look = o.add<WornCostumePortrait>();
    look.hero = hero;
    // The picture starts on costume 0, whatever the hero wears. The loop then looks up one sprite
    // per costume, so hero 1 in costume 2 is "portrait1_c2".
    look.image = Ref<Picture>(addPicture(w, o, "portrait" + std::to_string(hero) + "_c0", {size, size}));
    for (int c = 0; c < WornCostumePortrait::kCostumes; ++c)
        look.portraits[size_t(c)] = w.sprites().find("portrait" + std::to_string(hero) + "_c" + std::to_string(c));
    return o;
}

Object& addFramedWindow(World& w, Object& parent, std::string_view name, std::string_view headingKey, Vec2 size) {
    Object& o = w.create(name, &parent);
    addPicture(w, o, "panel_xl", size);
    // The heading sits 90 below the top edge: for the default height of 1300 that is y = 650 - 90
    // = 560.
    addText(w, o, std::string(name) + ".Heading", headingKey, {0, size.y / 2 - 90}, kHeadingSize, kHeading);
    return o;
}

}  // namespace qb::content::home
