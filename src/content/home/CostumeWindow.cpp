/*
 * Builds the costume tab: one card per hero, and over it a panel for each hero with a column per
 * costume. A column holds the costume's card, the wear and level-up buttons and, except for
 * costume 0, a lock with a buy button. Each panel has its own CostumePanel component, which
 * receives the presses and gets references to the labels, masks and pictures by costume index. The
 * cards are created first with empty handlers, which are filled in once the panels exist.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "heroes/HeroAnimation.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/CostumePanel.h"

namespace qb::content::home {

namespace {
constexpr Vec2 kPanelSize{1220, 1300};
// The cursor is 24 units larger than the card both ways, which leaves a rim of 12 around it.
constexpr Vec2 kCard{256, 400}, kCursor{280, 424};
constexpr float kWearY = -60, kLevelY = -180, kPortraitY = -440;
constexpr Vec2 kCardButton{250, 100};
constexpr Vec2 kHeroCard{500, 760};
constexpr float kPanelHeadingSize = 72;

// Gives names such as "Costume[1].Panel". buildCostumeWindow finds panels and buttons again by
// these names, so build and lookup must both go through here.
std::string panelName(int h, std::string_view what) { return "Costume[" + std::to_string(h) + "]." + std::string(what); }

// Costume `c`'s column: its card, the wear and level-up buttons, and the lock with the buy button.
void buildCostumeColumn(World& w, Object& panel, CostumePanel& costume, int h, int c) {
    // The card stands where the component's own table puts the cursor for this costume, so the two
    // line up without a second set of numbers.
    const Vec3 at = CostumePanel::CursorPosition[size_t(c)];
    Object& card = w.create(panelName(h, indexed("Card", c)), &panel);
    card.position = at;
    addPicture(w, card, "panel_s", kCard);
    addIcon(w, card, "hero" + std::to_string(h) + "_c" + std::to_string(c) + "_walk0", {0, 80}, 180);
    costume.Lvtext[size_t(c)] = Ref<Label>(addLabel(w, card, panelName(h, indexed("Lvtext", c)), "", {0, -40},
                                                    kTextSize, kHeading));
    costume.AtkText[size_t(c)] = Ref<Label>(addLabel(w, card, panelName(h, indexed("AtkText", c)), "", {30, -100},
                                                     kSmallSize, kText));
    addText(w, card, "Costume.AtkName", "Costume.Atk", {-70, -100}, kSmallSize - 6, kDim);
    // Costume 0 has no such label, so MAtkText[0] is not assigned here and code that walks the
    // array must allow for that.
    if (c > 0) {
        costume.MAtkText[size_t(c)] = Ref<Label>(addLabel(w, card, panelName(h, indexed("MAtkText", c)), "",
                                                          {30, -150}, kSmallSize, kText));
        addText(w, card, "Costume.MAtkName", "Costume.MAtk", {-70, -150}, kSmallSize - 6, kDim);
    }
    addKeyButton(w, panel, panelName(h, indexed("PushSetChara", c)), {at.x, kWearY}, "button_small", kCardButton,
                 "Costume.Wear", handler(costume, &CostumePanel::PushSetChara, c), kSmallSize);
    Object& level = addKeyButton(w, panel, panelName(h, indexed("LvUP", c)), {at.x, kLevelY}, "button_rect",
                                 kCardButton, "", handler(costume, &CostumePanel::LvUP, c));
    // The icon shows what a level costs: coins for costume 0, maseki for the others.
    addIcon(w, level, c == 0 ? "icon_coin" : "icon_maseki", {-80, 4}, 52);
    costume.needtext[size_t(c)] = Ref<Label>(addLabel(w, level, panelName(h, indexed("needtext", c)), "", {20, 4},
                                                      kSmallSize, kCaption));
    // Costume 0 has no lock and cannot be bought, so Mask[0] is not assigned either.
    if (c == 0) return;
    // The lock covers the whole column: only the buy button can be pressed through it.
    Object& mask = addButton(w, panel, panelName(h, indexed("Mask", c)), {at.x, (at.y + kCard.y / 2 + kLevelY - 50) / 2},
                             {kCursor.x, at.y + kCard.y / 2 - kLevelY + 60}, {});
    // Must repeat the size of the button above, or the dark area and the area that stops presses
    // would differ. Both run from 5 units above the card to 5 below the level-up button: a card at
    // y = 300 gives a centre of 135 and a height of 740, which covers -235 to 505.
    addPanel(mask, {kCursor.x, at.y + kCard.y / 2 - kLevelY + 60}, Color::rgb(0x06040e, 215));
    addIcon(w, mask, "icon_lock", {0, 120}, 100);
    // Being a child of the mask, the buy button lies above it and goes out of sight together with
    // it.
    Object& buy = addKeyButton(w, mask, panelName(h, indexed("GetCostume", c)), {0, -215}, "button_rect", {250, 110},
                               "", handler(costume, &CostumePanel::GetCostume, c));
    addIcon(w, buy, "icon_maseki", {-60, 4}, 56);
    addLabel(w, buy, "Costume.Price", std::to_string(CostumePanel::kPrice), {30, 4}, kTextSize, kCaption);
    costume.Mask[size_t(c)] = ObjRef(mask);
}

void buildCostumePanel(World& w, Object& window, int h, Object& hero) {
    Object& panel = w.create(panelName(h, "Panel"), &window);
    addButton(w, panel, panelName(h, "Backdrop"), {0, 0}, kPanelSize, {});   // presses stop here
    addPicture(w, panel, "panel_xl", kPanelSize);
    auto& costume = panel.add<CostumePanel>();
    costume.Charanum = h;
    costume.playerAnimation = Ref<HeroAnimation>(hero.get<HeroAnimation>());
    // Left of the close button and a size down, so "Swordsman's outfits" clears it.
    addText(w, panel, panelName(h, "Heading"), h == 0 ? "Costume.Heading0" : "Costume.Heading1", {-60, 560},
            kPanelHeadingSize, kHeading);
    addKeyButton(w, panel, panelName(h, "CloseCostume"), {480, 560}, "button_small", {120, 96}, "Common.Close",
                 handler(costume, &CostumePanel::CloseCostume), kTextSize);
    // Created before the columns, so the cursor lies behind the cards and only its rim shows.
    Object& cursor = w.create(panelName(h, "Cursor"), &panel);
    addPanel(cursor, kCursor, Color::rgb(0xf0c060));
    costume.Cursor = ObjRef(cursor);
    for (int c = 0; c < CostumePanel::kCostumes; ++c) buildCostumeColumn(w, panel, costume, h, c);
    Object& stand = w.create(panelName(h, "StandImage"), &panel);
    stand.position = {0, kPortraitY, 0};
    // The picture gets no sprite here. The portraits are collected below in costume order, so
    // StandImages[c] belongs to costume c; for hero 0 and costume 1 that is "portrait0_c1".
    costume.StandImage = Ref<Picture>(&stand.add<Picture>());
    for (int c = 0; c < CostumePanel::kCostumes; ++c)
        costume.StandImages.push_back(w.sprites().find("portrait" + std::to_string(h) + "_c" + std::to_string(c)));
}

}  // namespace

// One card per hero opens that hero's costume panel over the window.
Object& buildCostumeWindow(World& w, Object& area, Object& hero0, Object& hero1) {
    Object& window = addFramedWindow(w, area, "Home.CostumeWindow", "Home.Tab.Costume");
    Object* heroes[2] = {&hero0, &hero1};
    std::vector<Object*> panels;
    for (int h = 0; h < 2; ++h) {
        // Centres at -270 and 270 leave 40 units between the two cards, each 500 wide.
        const float x = (h == 0 ? -1.0f : 1.0f) * 270;
        Object& open = addPushButton(w, window, panelName(h, "OpenCostume"), {x, -40}, kHeroCard, {});
        addPicture(w, open, "panel_m", kHeroCard);
        addWornPortrait(w, open, panelName(h, "Portrait"), h, {0, 120}, 300);
        addText(w, open, "Costume.HeroName", h == 0 ? "Status.Hero0" : "Status.Hero1", {0, -140}, kTextSize, kHeading);
        addText(w, open, "Costume.Open", "Costume.Open", {0, -260}, kSmallSize, kText);
    }
    // A second loop, so that both panels are created after both cards; in a single loop hero 1's
    // card would lie over hero 0's panel. The open button can only be bound now, because its
    // handler needs the component that buildCostumePanel has just added.
    for (int h = 0; h < 2; ++h) {
        buildCostumePanel(w, window, h, *heroes[h]);
        auto* costume = w.find(panelName(h, "Panel"))->get<CostumePanel>();
        w.findButton(panelName(h, "OpenCostume"))->onClick = handler(*costume, &CostumePanel::OpenCostume);
    }
    return window;
}

}  // namespace qb::content::home
