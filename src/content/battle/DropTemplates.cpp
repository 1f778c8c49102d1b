/*
 * Registers the builders for the three falling drops and the score popup under the paths DropMaker
 * names. The drops share one builder and differ in name, picture and script. The popup is a label
 * without a trigger, so it takes no part in contacts.
 */
#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/common/Build.h"
#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/GemDrop.h"
#include "drops/DropMaker.h"
#include "drops/ScorePopup.h"
#include "platform/Physics.h"
#include "platform/Widgets.h"
#include "platform/World.h"

namespace qb::content {
namespace {

constexpr Vec2 kDropBox{48, 48};
constexpr float kScoreFont = 48;
constexpr Color kScoreColor = Color::rgb(0xfff27a);

template <class Drop>
Object& buildDrop(World& w, Object* parent, const char* name, const char* sprite) {
    Object& o = w.create(name, parent);
    addPicture(w, o, sprite);
    auto& t = o.add<Trigger>();
    t.size = kDropBox;
    // The battle scene pairs this layer with kLayerPickup alone, so bullets and monsters pass
    // through drops.
    t.layer = kLayerDrop;
    o.add<Drop>();
    return o;
}

Object& buildScore(World& w, Object* parent) {
    Object& o = w.create("ScoreText", parent);
    auto& label = o.add<Label>();
    label.fontSize = kScoreFont;
    label.color = kScoreColor;
    // The script is handed the label beside it, so the label has to be added first.
    o.add<ScorePopup>().scoreText = &label;
    return o;
}

}  // namespace

void registerDropTemplates(World& w) {
    w.registerTemplate(DropMaker::kExpPath, [](World& world, Object* parent) -> Object& {
        return buildDrop<ExpOrbDrop>(world, parent, "DropEXP", "drop_exp");
    });
    w.registerTemplate(DropMaker::kCoinPath, [](World& world, Object* parent) -> Object& {
        return buildDrop<CoinDrop>(world, parent, "DropCoin", "drop_coin_0");
    });
    w.registerTemplate(DropMaker::kMasekiPath, [](World& world, Object* parent) -> Object& {
        return buildDrop<GemDrop>(world, parent, "DropMaseki", "drop_maseki");
    });
    // buildScore already has a builder's signature; buildDrop needs the lambdas to fix its script,
    // name and sprite.
    w.registerTemplate(DropMaker::kScorePath, buildScore);
}

}  // namespace qb::content
