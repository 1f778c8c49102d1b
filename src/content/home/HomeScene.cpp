/*
 * Registers the home screen's texts and the builder that puts the whole screen together under one
 * canvas: moving ground, visitor, heroes, windows, tabs and top bar. The components find one
 * another through references set here, so an object has to exist before something is pointed at
 * it. HomeManager and WindowTabs are therefore added before the buttons that call them, and the
 * heroes before the costume window that receives them. The screen cover is faded out at the very
 * end, once everything stands.
 */
#include "content/home/HomeScene.h"

#include <string>

#include "content/home/HomeParts.h"
#include "effects/RandomSetImage.h"
#include "flow/ScreenCover.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HomeHeroGuns.h"
#include "heroes/HomeHeroSwap.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "flow/BackgroundScroll.h"
#include "flow/HomeBackgroundScroll.h"
#include "progression/HomeManager.h"
#include "progression/WindowTabs.h"

namespace qb::content {

const char* heroBulletPath(int kind);   // battle/HeroTemplates.cpp

namespace home {
namespace {

constexpr float kTopBarY = 1250, kHeadingY = 1085, kAwayY = 880;
constexpr float kWindowAreaY = -470, kTabY = -1225;
constexpr Vec2 kTabSize{236, 136};
constexpr Vec2 kSwapButton{470, 400};
constexpr int kCostumes = 4, kWalkFrames = 4;
constexpr Vec2 kVisitorAt{-440, 440};
constexpr float kVisitorScale = 0.6f;   // a battle's monster, seen from a little further off
constexpr int kForestMonsters = 4;
constexpr const char* kTabs[] = {"Home.Tab.Stage", "Home.Tab.Status", "Home.Tab.Costume", "Home.Tab.Mission",
                                 "Home.Tab.Shop"};
// The options window's index in tabs.Window, right after the five tabs' 0 to 4. It has no button
// in the tab row; the top bar opens it.
constexpr int kOptionsWindow = 5;

// Coins and gems on the left, the leaderboards and the options on the right.
void buildTopBar(World& w, Object& canvas, HomeManager& home, WindowTabs& tabs) {
    Object& bar = w.create("Home.TopBar", &canvas);
    bar.position = {0, kTopBarY, 0};
    addPanel(bar, {kCanvasWidth, 150}, Color::rgb(0x0c0a1c, 190));
    for (int i = 0; i < 2; ++i) {
        // The parts of a slot are offset from this x. The frames are 330 wide and centred at -560
        // + 150 = -410 and -200 + 150 = -50, which leaves 30 between them.
        const float x = i == 0 ? -560.0f : -200.0f;
        Object& slot = w.create(i == 0 ? "Home.CoinSlot" : "Home.GemSlot", &bar);
        slot.position = {x + 150, 0, 0};
        addPicture(w, slot, "panel_s", {330, 110});
        addIcon(w, bar, i == 0 ? "icon_coin" : "icon_maseki", {x + 30, 0}, 80);
        // The same i picks the label's name and the manager's field below, so coins and gems
        // cannot end up in each other's label.
        Label& l = addLabel(w, bar, i == 0 ? "HomeManager.HaveCoinText" : "HomeManager.HaveMasekiText", "0",
                            {x + 180, 0}, kTextSize, kText);
        (i == 0 ? home.HaveCoinText : home.HaveMasekiText) = Ref<Label>(l);
    }
    addKeyButton(w, bar, "HomeManager.ShowRanking", {285, 0}, "button_small", {230, 110}, "Home.Ranking",
                 handler(home, &HomeManager::ShowRanking), kSmallSize);
    addKeyButton(w, bar, "UIController.OpenWindow(5)", {505, 0}, "button_small", {200, 110}, "Home.Options",
                 handler(tabs, &WindowTabs::OpenWindow, kOptionsWindow), kSmallSize);
}

Object& buildHero(World& w, Object& parent, int h) {
    Object& hero = w.create(h == 0 ? "Home.Hero" : "Home.Hero1", &parent);
    // The heroes stand 60 to either side of the centre line, inside the object that carries
    // HomeHeroSwap.
    hero.position = {h == 0 ? -60.0f : 60.0f, 0, 0};
    auto& animation = hero.add<HeroAnimation>();
    animation.playernum = h;
    animation.images = &hero.add<Picture>();
    for (int c = 0; c < kCostumes; ++c) {
        SpriteArray walk;
        // Sprites are found by name: hero 1, costume 2, frame 3 is "hero1_c2_walk3". The artwork
        // has to follow this pattern for all 4 costumes and 4 frames.
        for (int f = 0; f < kWalkFrames; ++f)
            walk.array[size_t(f)] = w.sprites().find("hero" + std::to_string(h) + "_c" + std::to_string(c) + "_walk" +
                                                    std::to_string(f));
        // Both lists grow by one entry per costume, so one costume index fits either. The death
        // entries stay empty here.
        animation.WalkSprite.push_back(walk);
        animation.DeathSprite.push_back({});
    }
    // One empty sprite per walk frame, so the list has its full length from the start.
    animation.SetSprite.assign(kWalkFrames, Sprite{});
    return hero;
}

// One of the forest's monsters, a new one at each visit, watches the heroes drill from the
// roadside. Bullets pass by it: an untagged box meets nothing.
void buildVisitor(World& w, Object& parent) {
    Object& visitor = w.create("Home.Visitor", &parent);
    visitor.position = {kVisitorAt.x, kVisitorAt.y, 0};
    visitor.scale = {kVisitorScale, kVisitorScale, 1};
    auto& look = visitor.add<RandomSetImage>();
    look.images = Ref<Picture>(visitor.add<Picture>());
    look.boxCollider2D = Ref<Trigger>(visitor.add<Trigger>());
    // The candidates are "monster0_0_0" to "monster0_3_0"; RandomSetImage gets the list together
    // with the picture and the trigger.
    for (int i = 0; i < kForestMonsters; ++i)
        look.sprite.push_back(w.sprites().find("monster0_" + std::to_string(i) + "_0"));
}

void buildTabs(World& w, Object& canvas, WindowTabs& tabs) {
    Object& row = w.create("Home.Tabs", &canvas);
    row.position = {0, kTabY, 0};
    addPanel(row, {kCanvasWidth, 170}, Color::rgb(0x0c0a1c, 190));
    // i - 2 centres the five buttons: x runs -484, -242, 0, 242, 484, and a width of 236 leaves 6
    // between neighbours. The number in each name is also the window index passed to OpenWindow,
    // and buildHome looks up tab 3 by that name.
    for (int i = 0; i < 5; ++i)
        addKeyButton(w, row, indexed("UIController.OpenWindow", i), {(i - 2) * 242.0f, 0}, "button_small", kTabSize,
                     kTabs[i], handler(tabs, &WindowTabs::OpenWindow, i), kSmallSize);
}

}  // namespace
}  // namespace home

namespace {

void buildHome(World& w) {
    using namespace home;
    buildPersistentServices(w);
    Object& canvas = w.create("UICanvas");
    // Two tiles of the first stage's ground slide down behind everything, as in a battle.
    Object& bg = w.create("Home.Background", &canvas);
    // The tiles keep the height kWrap, and this scale stretches one of them to exactly the canvas
    // height.
    bg.scale = {1, kCanvasHeight / BackgroundScroll::kWrap, 1};
    for (int k = 0; k < 2; ++k) {
        Object& tile = w.create(indexed("HomeBGSlide", k), &bg);
        // The second tile starts one full tile above the first, so the two join without a gap.
        tile.position = {0, BackgroundScroll::kWrap * float(k), 0};
        addPicture(w, tile, "bg0", {kCanvasWidth, BackgroundScroll::kWrap});
        tile.add<HomeBackgroundScroll>();
    }
    Object& dim = w.create("Home.Dim", &canvas);
    addPanel(dim, {kCanvasWidth, kCanvasHeight}, Color::rgb(0x0a0814, 90));
    addLabel(w, canvas, "Home.Heading", "Quellbarrow", {0, kHeadingY}, 110, Color::rgb(0xfff1c9));
    buildVisitor(w, canvas);

    Object& managerObject = w.create("HomeManager", &canvas);
    auto& manager = managerObject.add<HomeManager>();
    manager.TutrialPrefab = w.findTemplate("UI/TutrialPrefab");
    manager.UICanvas = ObjRef(canvas);

    // The heroes march in place; the swap button trades their rows.
    Object& heroes = w.create("HomeTotchChange", &canvas);
    auto& swap = heroes.add<HomeHeroSwap>();
    Object& hero0 = buildHero(w, heroes, 0);
    Object& hero1 = buildHero(w, heroes, 1);
    // The order is the hero number: entry 0 is hero 0, entry 1 is hero 1.
    swap.charaObject = {ObjRef(hero0), ObjRef(hero1)};
    auto& gun0 = hero0.add<HomeFirstHeroGun>();
    auto& gun1 = hero1.add<HomeSecondHeroGun>();
    // The two guns are different types; pointers to their common HeroGun base let one loop set the
    // prefabs for both.
    HeroGun* guns[2] = {&gun0, &gun1};
    for (int h = 0; h < 2; ++h) {
        // Bullet kinds go in pairs, front then back: hero 0 takes kinds 0 and 1, hero 1 takes
        // kinds 2 and 3.
        guns[h]->Frontbulletprefab = w.findTemplate(heroBulletPath(2 * h));
        guns[h]->Backbulletprefab = w.findTemplate(heroBulletPath(2 * h + 1));
    }
    // The references run both ways: each gun knows the swap, and the swap knows each gun. They can
    // only be set now that all three components exist.
    gun0.swap = Ref<HomeHeroSwap>(swap);
    gun1.swap = Ref<HomeHeroSwap>(swap);
    swap.playerShot = Ref<HomeFirstHeroGun>(gun0);
    swap.PlayerShot1 = Ref<HomeSecondHeroGun>(gun1);
    Object& swapButton = addPushButton(w, canvas, "HomeTotchChange.ChangeButton", kSwapButton, {150, 150},
                                       handler(swap, &HomeHeroSwap::ChangeButton));
    addPicture(w, swapButton, "button_swap", {150, 150});

    Object& tabsObject = w.create("UIController", &canvas);
    auto& tabs = tabsObject.add<WindowTabs>();
    Object& area = w.create("Home.WindowArea", &canvas);
    area.position = {0, kWindowAreaY, 0};
    Object& tabRow = w.create("Home.TabRow", &canvas);
    // This has to come before the windows are built: the mission window's red mark is hung on the
    // tab button found by the name "UIController.OpenWindow(3)". Renaming or reordering the tabs
    // means changing that lookup too.
    buildTabs(w, tabRow, tabs);
    // The position in this list is the index OpenWindow is given, so it must follow the order of
    // kTabs, with the options last at 5. The stage window takes the manager to give it the score
    // labels, and the costume window takes both heroes.
    tabs.Window = {ObjRef(buildStageWindow(w, area, manager)), ObjRef(buildStatusWindow(w, area)),
                   ObjRef(buildCostumeWindow(w, area, hero0, hero1)),
                   ObjRef(buildMissionWindow(w, area, *w.find("UIController.OpenWindow(3)"))),
                   ObjRef(buildShopWindow(w, area)), ObjRef(buildOptionsWindow(w, area))};
    buildTopBar(w, canvas, manager, tabs);
    buildAwayReward(w, canvas, {0, kAwayY});
    // There may be no cover in the world, in which case the screen simply appears without a fade.
    if (auto* fade = World::current().instance<ScreenCover>()) fade->FadeOut(0.5);
}

}  // namespace

// The texts go in first, so they are known by the time the scene is built and its labels look up
// their keys.
void registerHomeScene(World& w) {
    home::registerHomeTexts(w);
    w.registerScene("Home", buildHome);
}

}  // namespace qb::content
