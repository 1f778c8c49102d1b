#include <string>

#include "state/GameSession.h"
#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/common/Build.h"
#include "heroes/ExpGauge.h"
#include "heroes/HeroAnimation.h"
#include "heroes/HeroMovement.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "heroes/HeroLevels.h"
#include "heroes/HeroSwap.h"
#include "platform/Physics.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {

const char* heroBulletPath(int kind);   // HeroTemplates.cpp

namespace {

constexpr const char* kHeroTags[2] = {"Player", "Player1"};
constexpr const char* kPickupTags[2] = {"GetCoin", "GetCoin1"};
constexpr int kCostumes = 4, kWalkFrames = 4, kDeathFrames = 3;
constexpr Vec2 kHeroBox{70, 110};         // what enemies and their bullets strike
constexpr Vec2 kPickupBox{240, 240};      // drops are collected within this square around a hero
constexpr float kCornerY = -1200;         // gauges and levels along the bottom edge
constexpr float kGaugeX = 250;            // inside the portraits
constexpr Vec2 kGaugeSize{260, 24};
constexpr Vec2 kSwapButton{500, -400};    // the run manager moves it to the side the player chose
constexpr float kSwapSize = 144;

std::string indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
std::string spriteName(const char* kind, int hero, int costume, const char* suffix) {
    return std::string(kind) + std::to_string(hero) + "_c" + std::to_string(costume) + suffix;
}

// The hero with its pickup zone and its marker, the anchor of the level-up pop-up and of the
// drops' flight.
Object& buildHero(World& w, Object& canvas, int h) {
    Object& hero = w.create(kHeroTags[h], &canvas);
    hero.setTag(kHeroTags[h]);
    hero.position = {0, float(h == 0 ? session(w).heroes.frontRowY : session(w).heroes.backRowY), 0};
    auto& animation = hero.add<HeroAnimation>();
    animation.playernum = h;
    animation.images = &hero.add<Picture>();
    for (int c = 0; c < kCostumes; ++c) {
        SpriteArray walk, death;
        for (int f = 0; f < kWalkFrames; ++f)
            walk.array[size_t(f)] = w.sprites().find(spriteName("hero", h, c, "_walk") + std::to_string(f));
        for (int f = 0; f < kDeathFrames; ++f)
            death.array[size_t(f)] = w.sprites().find(spriteName("hero", h, c, "_death") + std::to_string(f));
        animation.WalkSprite.push_back(walk);
        animation.DeathSprite.push_back(death);
    }
    animation.SetSprite.assign(kWalkFrames, Sprite{});
    auto& body = hero.add<Trigger>();
    body.size = kHeroBox;
    body.layer = kLayerHero;
    hero.add<HeroMovement>().Charanum = h;

    Object& zone = w.create(kPickupTags[h], &hero);
    zone.setTag(kPickupTags[h]);
    auto& pickup = zone.add<Trigger>();
    pickup.size = kPickupBox;
    pickup.layer = kLayerPickup;
    w.create(indexed("GameManager.PlayerPosition", h), &hero);
    return hero;
}

void buildGauge(World& w, Object& ui, int h) {
    const float side = h == 0 ? -1.0f : 1.0f;
    Object& o = w.create(indexed("GameManager.eXPGauges", h), &ui);
    o.position = {side * kGaugeX, kCornerY - 40, 0};
    auto& gauge = o.add<ExpGauge>();
    Object& bar = w.create(indexed("EXPGauge", h) + ".slider", &o);
    auto& g = bar.add<Gauge>();
    g.size = kGaugeSize;
    g.maxValue = float(session(w).heroes.expToLevel[size_t(h)]);
    gauge.slider = &g;
    gauge.LvText = &addLabel(w, o, indexed("EXPGauge", h) + ".LvText", "Lv.1", {0, 50}, 44);
}

}  // namespace

// Both heroes with their pickup zones and markers on the field, their experience gauges in the
// bottom corners, and the swap button. The run manager finds them by name.
void buildHeroes(World& w, Object& battleCanvas, Object& uiCanvas) {
    Object& hero0 = buildHero(w, battleCanvas, 0);
    Object& hero1 = buildHero(w, battleCanvas, 1);
    auto& shot = hero0.add<FirstHeroGun>();
    auto& shot1 = hero1.add<SecondHeroGun>();
    HeroGun* guns[2] = {&shot, &shot1};
    for (int h = 0; h < 2; ++h) {
        guns[h]->Frontbulletprefab = w.findTemplate(heroBulletPath(2 * h));
        guns[h]->Backbulletprefab = w.findTemplate(heroBulletPath(2 * h + 1));
        buildGauge(w, uiCanvas, h);
    }

    auto& swap = w.create("TotchChange", &battleCanvas).add<HeroSwap>();
    swap.charaObject = {hero0, hero1};
    swap.firstGun = &shot;
    swap.secondGun = &shot1;
    Object& button = addButton(w, uiCanvas, "GameManager.TotchButtonObj", kSwapButton, {kSwapSize, kSwapSize},
                               [] {
                                   if (HeroSwap* t = World::current().instance<HeroSwap>()) t->ChangeButton();
                               });
    button.get<Button>()->name = "TotchChange.ChangeButton";
    button.get<Button>()->answer(Action::Swap);
    Picture& icon = addPicture(w, button, "button_swap");
    // The cooldown cover takes the round icon's outline: no dark corners around it.
    auto& mask = w.create("TotchChange.Mask", &button).add<FillMask>();
    mask.size = icon.size;
    mask.shape = icon.sprite;
    swap.Mask = &mask;
}

}  // namespace qb::content
