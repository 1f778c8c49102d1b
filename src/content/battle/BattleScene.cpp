#include <array>
#include <string>

#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/battle/FlowTemplates.h"
#include "content/battle/Windows.h"
#include "content/common/Build.h"
#include "flow/BackgroundScroll.h"
#include "flow/RunManager.h"
#include "stages/StageManager.h"
#include "heroes/ExpGauge.h"
#include "heroes/FirstHeroGun.h"
#include "heroes/SecondHeroGun.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "stages/FirstStageSummoner.h"
#include "stages/FourthStageSummoner.h"
#include "stages/SecondStageSummoner.h"
#include "stages/ThirdStageSummoner.h"

namespace qb::content {
namespace {

constexpr Color kLabelColour = Color::rgb(0xffffff);
constexpr Color kDim = Color::rgb(0x000000, 150);

// The background tiles are laid out in the scroll's own units (two tiles of kWrap, one above the
// other); their parent stretches them to the canvas height, so the pair always covers the screen.
constexpr float kTileHeight = BackgroundScroll::kWrap;

// Sprite names of the stage backgrounds, by stage index.
constexpr std::array<const char*, 4> kBackgrounds{"bg0", "bg1", "bg2", "bg3"};

// Each stage's enemy templates by their resource paths: "Enemy/StageS/Monster0".."Monster3",
// "Mimic", "Fairy", and its two bosses "BossS0", "BossS1".
std::string stagePath(int stage, const std::string& name) { return "Enemy/Stage" + std::to_string(stage) + "/" + name; }
constexpr const char* kMagicCircle = "Effect/Prefab/MagicCircle";
constexpr const char* kTutrialPath = "UI/TutrialPrefab";
constexpr std::array<const char*, 2> kChests{"Enemy/Chest/Coin", "Enemy/Chest/Gem"};

std::string indexed(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

void allowContacts(World& w) {
    Physics& p = w.physics();
    p.allow(kLayerHeroBullet, kLayerMonster);
    p.allow(kLayerEnemyBullet, kLayerHero);
    p.allow(kLayerDrop, kLayerPickup);
    p.allow(kLayerMonster, kLayerHero);
}

void buildBackground(World& w, Object& battleCanvas) {
    Object& strip = w.create("BGSlide.Strip", &battleCanvas);
    strip.scale = {1, kCanvasHeight / kTileHeight, 1};
    for (int k = 0; k < 2; ++k) {
        Object& tile = w.create(indexed("BGSlide", k), &strip);
        tile.position = {0, kTileHeight * float(k), 0};
        auto& picture = tile.add<Picture>();
        picture.size = {kCanvasWidth, kTileHeight};
        tile.add<BackgroundScroll>().image = Ref<Picture>(picture);
    }
}

// The run counters along the top of the screen.
void buildLabels(World& w, Object& ui, RunManager& gm) {
    gm.StageText = Ref<Label>(addLabel(w, ui, "GameManager.StageText", "", {-450, 1270}, 64, kLabelColour));
    gm.ScoreText = Ref<Label>(addLabel(w, ui, "GameManager.ScoreText", "0", {0, 1270}, 72, kLabelColour));
    gm.CoinText = Ref<Label>(addLabel(w, ui, "GameManager.CoinText", "0", {-360, 1170}, 56, kLabelColour));
    gm.MasekiText = Ref<Label>(addLabel(w, ui, "GameManager.MasekiText", "0", {-60, 1170}, 56, kLabelColour));
    Object& coin = w.create("CoinIcon", &ui);
    coin.position = {-470, 1170, 0};
    addPicture(w, coin, "icon_coin");
    Object& gem = w.create("MasekiIcon", &ui);
    gem.position = {-170, 1170, 0};
    addPicture(w, gem, "icon_maseki");
}

void buildPortraits(World& w, Object& ui, RunManager& gm) {
    for (int h = 0; h < 2; ++h) {
        Object& o = w.create(indexed("GameManager.StandImage", h), &ui);
        o.position = {h == 0 ? -480.0f : 480.0f, -1200, 0};
        gm.StandImage[size_t(h)] = Ref<Picture>(o.add<Picture>());
        for (int c = 0; c < 4; ++c)
            gm.StandImages.push_back(w.sprites().find("portrait" + std::to_string(h) + "_c" + std::to_string(c)));
    }
}

template <class Script>
void buildStageScript(World& w, Object& managerObject, Ref<StageSummoner>& slot, int stage) {
    Object& o = w.create("StageManager.stageSummon" + std::to_string(stage), &managerObject);
    auto& script = o.add<Script>();
    for (int k = 0; k < 4; ++k) script.MonsterObject.push_back(&w.templ(stagePath(stage, "Monster" + std::to_string(k))));
    script.Mimic = &w.templ(stagePath(stage, "Mimic"));
    script.Fairy = &w.templ(stagePath(stage, "Fairy"));
    script.MagicCircle = &w.templ(kMagicCircle);
    for (int b = 0; b < 2; ++b)
        script.stageBoss.push_back(&w.templ(stagePath(stage, "Boss" + std::to_string(stage) + std::to_string(b))));
    slot = Ref<StageSummoner>(script);
}

void buildStageScripts(World& w, Object& managerObject, StageManager& manager) {
    buildStageScript<FirstStageSummoner>(w, managerObject, manager.stageSummon0, 0);
    buildStageScript<SecondStageSummoner>(w, managerObject, manager.stageSummon1, 1);
    buildStageScript<ThirdStageSummoner>(w, managerObject, manager.stageSummon2, 2);
    buildStageScript<FourthStageSummoner>(w, managerObject, manager.stageSummon3, 3);
}

// Pieces the heroes' builder made, found by the names the driver uses.
void linkHeroes(World& w, RunManager& gm) {
    for (int h = 0; h < 2; ++h) {
        session(w).battle.heroMarkers[size_t(h)] = ObjRef(w.find(indexed("GameManager.PlayerPosition", h)));
        session(w).battle.expGauges[size_t(h)] = ObjRef(w.find(indexed("GameManager.eXPGauges", h)));
    }
    if (Object* hero = w.find("Player")) gm.playerShot = Ref<FirstHeroGun>(hero->get<FirstHeroGun>());
    if (Object* hero = w.find("Player1")) gm.playerShot1 = Ref<SecondHeroGun>(hero->get<SecondHeroGun>());
    gm.TotchButtonObj = ObjRef(w.find("GameManager.TotchButtonObj"));
}

// A phase-10 boss fight with its waves peaks at about 350 live objects: room for three times
// that keeps a battle frame off the heap.
constexpr size_t kBattleObjects = 1024;

void buildBattle(World& w) {
    w.reserveObjects(kBattleObjects);
    session(w).battle.reserve(kBattleObjects);
    buildPersistentServices(w);
    allowContacts(w);
    Object& battle = w.create("GameManager.BattleCanvas");
    battle.reserveChildren(kBattleObjects);
    Object& ui = w.create("GameManager.UICanvas");
    buildBackground(w, battle);

    Object& managerObject = w.create("GameManager");
    auto& gm = managerObject.add<RunManager>();
    session(w).battle.canvas = ObjRef(battle);
    session(w).battle.uiCanvas = ObjRef(ui);
    for (const char* name : kBackgrounds) gm.BGSprite.push_back(w.sprites().find(name));
    gm.DirectionObj = &w.templ(kDirectionPath);
    gm.LvUPPoP = &w.templ(kLvUpPath);
    session(w).battle.bossWarning = &w.templ(kBossWarningPath);
    gm.TutrialPrefab = w.findTemplate(kTutrialPath);
    session(w).battle.chests.clear();
    for (const char* path : kChests) session(w).battle.chests.push_back(w.findTemplate(path));

    Object& stageObject = w.create("StageManager");
    buildStageScripts(w, stageObject, stageObject.add<StageManager>());

    buildLabels(w, ui, gm);
    buildPortraits(w, ui, gm);
    buildHeroes(w, battle, ui);
    buildEnemyManagers(w, battle);
    buildDropManagers(w, battle);
    linkHeroes(w, gm);

    // The dimmed layer of the pause and result windows, over the whole HUD (the pause button
    // and whatever the run puts up later) so that all of it reads as out of reach; shown by them.
    Object& pause = w.create("GameManager.PauseCanvas");
    pause.scale = {0, 0, 0};
    addPanel(pause, {kCanvasWidth, kCanvasHeight}, kDim);
    gm.PauseCanvas = ObjRef(pause);
    buildPauseAndResult(w, ui);
}

}  // namespace

void registerBattleScene(World& w) {
    registerFlowTemplates(w);
    w.registerScene("Battle", buildBattle);
}

}  // namespace qb::content
