#include <array>
#include <string>

#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/common/Build.h"
#include "heroes/ChargedBoltEffect.h"
#include "heroes/HeroBullet.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace qb::content {
namespace {

// A hero bullet: its kind names the hero and the shot it belongs to. The guns turn a bullet by
// its heading plus 45 (front) or 90 (back) degrees; the pictures point up, so each sits on a
// child turned back by that base. The boxes are square, which keeps them alike at any turn.
struct BulletKind {
    const char* path;
    const char* sprite;
    int kind;
    float box;
    float base;
};
constexpr float kFrontBase = 45, kBackBase = 90;
constexpr std::array kHeroBullets{
    BulletKind{"Heroes/Bullet/Front0", "heroBullet0", 0, 44, kFrontBase},
    BulletKind{"Heroes/Bullet/Back0", "heroBullet0Back", 1, 40, kBackBase},
    BulletKind{"Heroes/Bullet/Front1", "heroBullet1Front", 2, 48, kFrontBase},
    BulletKind{"Heroes/Bullet/Back1", "heroBullet1Back_0", 3, 64, kBackBase},
};
constexpr int kChargedKind = 3;
constexpr int kChargeFrames = 5;
constexpr float kChargeFrameTime = 0.06f;

Object& buildBullet(World& w, Object* parent, const BulletKind& k) {
    Object& o = w.create("PlayerBullet", parent);
    Object& look = w.create("PlayerBullet.Look", &o);
    look.rotation = -k.base;
    Picture& picture = addPicture(w, look, k.sprite);
    o.add<Body>();
    auto& t = o.add<Trigger>();
    t.size = {k.box, k.box};
    t.layer = kLayerHeroBullet;
    o.add<HeroBullet>().bulletkind = k.kind;
    if (k.kind == kChargedKind) {
        auto& effect = o.add<ChargedBoltEffect>();
        effect.images = &picture;
        effect.AnimationSpeed = kChargeFrameTime;
        for (int f = 0; f < kChargeFrames; ++f)
            effect.AnimationSprite.push_back(w.sprites().find("heroBullet1Back_" + std::to_string(f)));
    }
    return o;
}

}  // namespace

const char* heroBulletPath(int kind) { return kHeroBullets[size_t(kind)].path; }

void registerHeroTemplates(World& w) {
    for (const BulletKind& k : kHeroBullets)
        w.registerTemplate(k.path, [&k](World& world, Object* parent) -> Object& { return buildBullet(world, parent, k); });
}

}  // namespace qb::content
