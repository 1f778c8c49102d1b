#include <array>
#include <string>
#include <vector>

#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/common/Build.h"
#include "enemies/Boss00Action.h"
#include "enemies/Boss01Action.h"
#include "effects/DeathEffect.h"
#include "effects/DeathEffectManager.h"
#include "enemies/DirectAttack.h"
#include "enemies/EnemyBullet.h"
#include "effects/HitEffect.h"
#include "effects/HitEffectManager.h"
#include "enemies/MonsterAction.h"
#include "enemies/MonsterHP.h"
#include "enemies/MoveOnly.h"
#include "enemies/ObjectAnimation.h"
#include "enemies/ObjectDirectAttack.h"
#include "enemies/ObjectHP.h"
#include "enemies/ObjectMove.h"
#include "effects/SummonEffectAnimation.h"
#include "platform/Physics.h"
#include "platform/World.h"

namespace qb::content {
namespace {

// Enemy bullets: the pictures of base 0 are drawn pointing up, those of base 270 pointing left.
struct BulletLook {
    const char* path;
    const char* sprite;
    Vec2 box;
};
constexpr std::array kBullets{
    BulletLook{"Enemy/Bullet/Needle", "enemyBullet0", {24, 48}},
    BulletLook{"Enemy/Bullet/Shard", "enemyBullet1", {44, 24}},
    BulletLook{"Enemy/Bullet/BossOrb", "bossBullet0", {48, 48}},
    BulletLook{"Enemy/Bullet/BossShard", "bossBullet1", {60, 30}},
};
constexpr const char* kNeedle = kBullets[0].path;   // rotation base 0
constexpr const char* kShard = kBullets[1].path;    // rotation base 270
constexpr const char* kBossOrb = kBullets[2].path;
constexpr const char* kBossShard = kBullets[3].path;

// A monster template: its pattern and, where it has one, its mover.
struct MonsterKind {
    const char* path;
    const char* sprite;
    int action;
    const char* bullet;
    bool mover = false;   // carries a MoveOnly
    bool moving = false;  // the template's own Move flag
    float speedX = 0, speedY = 0;
    bool mimic = false;
    bool directAttack = false;   // dies in its attack on the front hero
};

// Stage 0 mixes its patterns: template 0 dives and rises, 1 glides to the bottom centre,
// 2 drifts sideways swaying (its mover is what the formations flip), 3 dives to the heroes' line
// and leaves through the top. The glider is a contact attacker: it dies in the hero it fells.
// The mimic stays and sprays; the fairy only crosses the field.
constexpr std::array kStage0Monsters{
    MonsterKind{"Enemy/Stage0/Monster0", "monster0_0_0", 3, kShard},
    MonsterKind{.path = "Enemy/Stage0/Monster1", .sprite = "monster0_1_0", .action = 1, .bullet = kNeedle,
                .directAttack = true},
    MonsterKind{"Enemy/Stage0/Monster2", "monster0_2_0", 2, kNeedle, true, false, 3, 0},
    MonsterKind{"Enemy/Stage0/Monster3", "monster0_3_0", 6, kShard},
    MonsterKind{"Enemy/Stage0/Mimic", "mimic_0", 10, kShard, false, false, 0, 0, true},
    MonsterKind{"Enemy/Stage0/Fairy", "fairy_0", 4, kNeedle, true, true, 4, 0},
};

// A boss template: its picture, its behaviour and its bullets by BossBullet index.
struct BossKind {
    const char* path;
    const char* sprite;
    std::array<const char*, 5> bullets;
};
constexpr BossKind kBoss00{"Enemy/Stage0/Boss00", "boss0_0", {kNeedle, kBossShard, kBossShard, kShard, kShard}};
constexpr BossKind kBoss01{"Enemy/Stage0/Boss01", "boss1_0", {kBossShard, kBossOrb, kBossOrb, kBossShard, kBossShard}};

constexpr const char* kThornPath = "Enemy/Object/Thorn";
constexpr const char* kThornSprite = "thorn_0";

constexpr Vec2 kMonsterGauge{110, 12}, kBossGauge{420, 22};
constexpr float kCreatureFrameTime = 0.3f, kBossFrameTime = 0.45f;

Vec2 spriteSize(World& w, const char* sprite, Vec2 fallback) {
    Sprite s = w.sprites().find(sprite);
    return s.valid() ? Vec2{s.width, s.height} : fallback;
}

// A two-frame creature: `sprite` ends in its frame number 0; frame 1 is the same name ending in 1.
void animate(World& w, Object& o, Picture& picture, std::string sprite, float secondsPerFrame) {
    auto& loop = o.add<ObjectAnimation>();
    for (char f : {'0', '1'}) {
        sprite.back() = f;
        loop.AnimationSprite.push_back(w.sprites().find(sprite));
    }
    loop.images = Ref<Picture>(picture);
    loop.AnimationSpeed = secondsPerFrame;
}

void addTrigger(Object& o, Vec2 size, int layer) {
    auto& t = o.add<Trigger>();
    t.size = size;
    t.layer = layer;
}

// The HP gauge under a monster, named after the field that holds it.
Ref<Gauge> addGauge(World& w, Object& monster, Vec2 monsterSize, Vec2 gaugeSize) {
    Object& g = w.create("MonsterHP.slider", &monster);
    g.position = {0, -monsterSize.y * 0.5f - gaugeSize.y, 0};
    auto& gauge = g.add<Gauge>();
    gauge.size = gaugeSize;
    return Ref<Gauge>(gauge);
}

void registerBullet(World& w, const BulletLook& b) {
    w.registerTemplate(b.path, [b](World& w, Object* parent) -> Object& {
        Object& o = w.create("EnemyBullet", parent);
        addPicture(w, o, b.sprite);
        addTrigger(o, b.box, kLayerEnemyBullet);
        o.add<Body>();
        o.add<EnemyBullet>();
        return o;
    });
}

void registerMonster(World& w, const MonsterKind& m) {
    w.registerTemplate(m.path, [m](World& w, Object* parent) -> Object& {
        Object& o = w.create(m.mimic ? "Mimic" : "Monster", parent);
        o.setTag("Monster");
        const Vec2 size = spriteSize(w, m.sprite, {120, 120});
        Picture& picture = addPicture(w, o, m.sprite);
        animate(w, o, picture, m.sprite, kCreatureFrameTime);
        addTrigger(o, size * 0.8f, kLayerMonster);
        if (m.mover) {
            auto& mover = o.add<MoveOnly>();
            mover.Move = m.moving;
            mover.MoveSpeedX = m.speedX;
            mover.MoveSpeedY = m.speedY;
        }
        if (m.directAttack) o.add<DirectAttack>();   // before MonsterAction: its contact is heard first
        auto& action = o.add<MonsterAction>();
        action.ActionNumber = m.action;
        action.Bullet = w.findTemplate(m.bullet);
        auto& hp = o.add<MonsterHP>();
        hp.isMimic = m.mimic;
        if (m.mimic) hp.loot = MonsterHP::kMimicLoot;
        hp.slider = addGauge(w, o, size, kMonsterGauge);
        return o;
    });
}

template <class Behaviour>
void registerBoss(World& w, const BossKind& b) {
    w.registerTemplate(b.path, [b](World& w, Object* parent) -> Object& {
        Object& o = w.create("Boss", parent);
        o.setTag("Monster");
        const Vec2 size = spriteSize(w, b.sprite, {400, 400});
        animate(w, o, addPicture(w, o, b.sprite), b.sprite, kBossFrameTime);
        addTrigger(o, size * 0.8f, kLayerMonster);
        auto& hp = o.add<MonsterHP>();
        hp.isBoss = true;
        hp.loot = MonsterHP::kBossLoot;
        hp.slider = addGauge(w, o, size, kBossGauge);
        auto& boss = o.add<Behaviour>();
        for (const char* bullet : b.bullets) boss.BossBullet.push_back(w.findTemplate(bullet));
        boss.monsterHP = Ref<MonsterHP>(hp);
        return o;
    });
}

RecycledVector<Sprite> frames(World& w, const std::string& prefix, int count) {
    RecycledVector<Sprite> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) out.push_back(w.sprites().find(prefix + std::to_string(i)));
    return out;
}

// Sparks, one look per kind of hero shot: "hitK_F".
void registerHitEffects(World& w) {
    for (size_t k = 0; k < HitEffectManager::kPaths.size(); ++k) {
        w.registerTemplate(HitEffectManager::kPaths[k], [k](World& w, Object* parent) -> Object& {
            Object& o = w.create("HitEffect", parent);
            auto& spark = o.add<HitEffect>();
            spark.images = frames(w, "hit" + std::to_string(k) + "_", 2);
            auto& picture = addPicture(w, o, "hit" + std::to_string(k) + "_0");
            spark.image = Ref<Picture>(picture);
            return o;
        });
    }
    w.registerTemplate(DeathEffectManager::kPath, [](World& w, Object* parent) -> Object& {
        Object& o = w.create("DeathEffect", parent);
        auto& explosion = o.add<DeathEffect>();
        explosion.SetSprite = frames(w, "explosion_", DeathEffect::kFrames);
        explosion.images = Ref<Picture>(addPicture(w, o, "explosion_0"));
        return o;
    });
    w.registerTemplate("Effect/Prefab/MagicCircle", [](World& w, Object* parent) -> Object& {
        Object& o = w.create("MagicCircle", parent);
        addPicture(w, o, "magicCircle");
        o.add<SummonEffectAnimation>();
        return o;
    });
}

// The two chests a defeated monster may leave: "chestK_F", F 0 resting, 1-3 opening.
void registerChests(World& w) {
    for (int k = 0; k < 2; ++k) {
        w.registerTemplate(k == 0 ? "Enemy/Chest/Coin" : "Enemy/Chest/Gem", [k](World& w, Object* parent) -> Object& {
            const std::string prefix = "chest" + std::to_string(k) + "_";
            Object& o = w.create("Chest", parent);
            o.setTag("Tresure");
            auto& picture = addPicture(w, o, prefix + "0");
            addTrigger(o, spriteSize(w, (prefix + "0").c_str(), {100, 100}) * 0.8f, kLayerMonster);
            auto& chest = o.add<ObjectHP>();
            chest.isBossTresure = k == 1;
            chest.image = Ref<Picture>(picture);
            RecycledVector<Sprite> opening = frames(w, prefix, 4);
            chest.OpenSprite.assign(opening.begin() + 1, opening.end());
            return o;
        });
    }
}

// A bramble planted on the field: it stands where it is placed and fells the front hero that
// walks into it. It has a standing chest's hit points, but nothing wears them down: hero bullets
// pass anything "Untagged".
void registerFieldObjects(World& w) {
    w.registerTemplate(kThornPath, [](World& w, Object* parent) -> Object& {
        Object& o = w.create("Thorn", parent);   // left "Untagged"
        Picture& picture = addPicture(w, o, kThornSprite);
        animate(w, o, picture, kThornSprite, kCreatureFrameTime);
        addTrigger(o, spriteSize(w, kThornSprite, {120, 120}) * 0.8f, kLayerMonster);
        o.add<ObjectMove>().image = Ref<Picture>(picture);
        o.add<ObjectDirectAttack>();
        return o;
    });
}

}  // namespace

void registerEnemyTemplates(World& w) {
    for (const BulletLook& b : kBullets) registerBullet(w, b);
    for (const MonsterKind& m : kStage0Monsters) registerMonster(w, m);
    registerBoss<Boss00Action>(w, kBoss00);
    registerBoss<Boss01Action>(w, kBoss01);
    registerHitEffects(w);
    registerChests(w);
    registerFieldObjects(w);
}

}  // namespace qb::content
