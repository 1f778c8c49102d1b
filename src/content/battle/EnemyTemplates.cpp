#include <array>
#include <string>
#include <vector>

#include "content/battle/BattleParts.h"
#include "content/battle/EnemyLayers.h"
#include "content/common/Build.h"
#include "enemies/Boss00Action.h"
#include "enemies/Boss01Action.h"
#include "enemies/Boss10Action.h"
#include "enemies/Boss11Action.h"
#include "enemies/Boss20Action.h"
#include "enemies/Boss21Action.h"
#include "enemies/Boss30Action.h"
#include "enemies/Boss31Action.h"
#include "effects/DeathEffect.h"
#include "effects/DeathEffectManager.h"
#include "enemies/DirectAttack.h"
#include "enemies/EnemyBullet.h"
#include "effects/HitEffect.h"
#include "effects/HitEffectManager.h"
#include "enemies/MonsterAction.h"
#include "enemies/Health.h"
#include "enemies/MoveOnly.h"
#include "enemies/ObjectAnimation.h"
#include "enemies/ObjectDirectAttack.h"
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
    // Each later stage's orbs take its own colour; being round they suit either rotation base.
    BulletLook{"Enemy/Bullet/Stage1/Orb", "enemyOrb1", {40, 40}},
    BulletLook{"Enemy/Bullet/Stage1/BigOrb", "enemyBigOrb1", {60, 60}},
    BulletLook{"Enemy/Bullet/Stage2/Orb", "enemyOrb2", {40, 40}},
    BulletLook{"Enemy/Bullet/Stage2/BigOrb", "enemyBigOrb2", {60, 60}},
    BulletLook{"Enemy/Bullet/Stage3/Orb", "enemyOrb3", {40, 40}},
    BulletLook{"Enemy/Bullet/Stage3/BigOrb", "enemyBigOrb3", {60, 60}},
    BulletLook{"Enemy/Bullet/Stage3/Ember", "enemyBigOrb2", {60, 60}},
    BulletLook{"Enemy/Bullet/Stage3/Spark", "enemyBigOrb1", {60, 60}},
};
constexpr const char* kNeedle = kBullets[0].path;   // rotation base 0
constexpr const char* kShard = kBullets[1].path;    // rotation base 270
constexpr const char* kBossOrb = kBullets[2].path;
constexpr const char* kBossShard = kBullets[3].path;
constexpr const char* kOrb1 = kBullets[4].path;
constexpr const char* kBigOrb1 = kBullets[5].path;
constexpr const char* kOrb2 = kBullets[6].path;
constexpr const char* kBigOrb2 = kBullets[7].path;
constexpr const char* kOrb3 = kBullets[8].path;
constexpr const char* kBigOrb3 = kBullets[9].path;
constexpr const char* kEmber3 = kBullets[10].path;
constexpr const char* kSpark3 = kBullets[11].path;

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
    bool summoned = false;       // a boss's summon: "SummonMonster", no score, drops or count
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

// The desert: scorpions dive and strike, cacti spring up and spray, scarabs drift sideways
// swaying (the formations flip them), mummies shamble to the bottom centre and grapple.
constexpr std::array kStage1Monsters{
    MonsterKind{"Enemy/Stage1/Monster0", "monster1_0_0", 8, kOrb1},
    MonsterKind{"Enemy/Stage1/Monster1", "monster1_1_0", 9, kOrb1},
    MonsterKind{"Enemy/Stage1/Monster2", "monster1_2_0", 2, kOrb1, true, false, 3, 0},
    MonsterKind{.path = "Enemy/Stage1/Monster3", .sprite = "monster1_3_0", .action = 1, .bullet = kOrb1,
                .directAttack = true},
    MonsterKind{"Enemy/Stage1/Mimic", "mimic_0", 10, kBigOrb1, false, false, 0, 0, true},
    MonsterKind{"Enemy/Stage1/Fairy", "fairy_0", 4, kOrb1, true, true, 4, 0},
};

// The ice: penguins slide sideways and fire once (the formations flip them), bats swoop to the
// heroes' line, snowmen dive and throw two, crystals (the wall too) dive and drop one shard.
constexpr std::array kStage2Monsters{
    MonsterKind{"Enemy/Stage2/Monster0", "monster2_2_0", 0, kOrb2, true, false, 4, 0},
    MonsterKind{"Enemy/Stage2/Monster1", "monster2_1_0", 6, kOrb2},
    MonsterKind{"Enemy/Stage2/Monster2", "monster2_0_0", 3, kBigOrb2},
    MonsterKind{"Enemy/Stage2/Monster3", "monster2_3_0", 8, kBigOrb2},
    MonsterKind{"Enemy/Stage2/Mimic", "mimic_0", 11, kBigOrb2, false, false, 0, 0, true},
    MonsterKind{"Enemy/Stage2/Fairy", "fairy_0", 4, kOrb2, true, true, 4, 0},
};

// The volcano: wisps drift sideways and fire once (the wall too), imps swoop, skulls float off
// sideways spraying while they are near the middle, golems dive and throw.
constexpr std::array kStage3Monsters{
    MonsterKind{"Enemy/Stage3/Monster0", "monster3_0_0", 0, kOrb3, true, false, 3, 0},
    MonsterKind{"Enemy/Stage3/Monster1", "monster3_1_0", 6, kOrb3},
    MonsterKind{"Enemy/Stage3/Monster2", "monster3_2_0", 12, kOrb3, true, false, 4, 0},
    MonsterKind{"Enemy/Stage3/Monster3", "monster3_3_0", 3, kBigOrb3},
    MonsterKind{"Enemy/Stage3/Mimic", "mimic_0", 11, kBigOrb3, false, false, 0, 0, true},
    MonsterKind{"Enemy/Stage3/Fairy", "fairy_0", 4, kOrb3, true, true, 4, 0},
};

// What the bosses summon. Those whose boss switches their mover on fall (or slide) onto the
// heroes; the others stand where they land and spray.
constexpr std::array kSummons{
    MonsterKind{.path = "Enemy/Summon/Cactus", .sprite = "monster1_1_0", .action = 10, .bullet = kOrb1,
                .summoned = true},
    MonsterKind{.path = "Enemy/Summon/IceBat", .sprite = "monster2_1_0", .action = 7, .bullet = kOrb2,
                .mover = true, .speedY = 4, .summoned = true},
    MonsterKind{.path = "Enemy/Summon/Penguin", .sprite = "monster2_2_0", .action = 7, .bullet = kOrb2,
                .mover = true, .speedX = 3, .speedY = 3, .summoned = true},
    MonsterKind{.path = "Enemy/Summon/Wisp", .sprite = "monster3_0_0", .action = 7, .bullet = kOrb3,
                .mover = true, .speedY = 4, .summoned = true},
    MonsterKind{.path = "Enemy/Summon/Imp", .sprite = "monster3_1_0", .action = 10, .bullet = kOrb3,
                .summoned = true},
};

// A boss template: its picture, its behaviour and its bullets by BossBullet index.
struct BossKind {
    const char* path;
    const char* sprite;
    std::array<const char*, 5> bullets;
};
constexpr BossKind kBoss00{"Enemy/Stage0/Boss00", "boss0_0", {kNeedle, kBossShard, kBossShard, kShard, kShard}};
constexpr BossKind kBoss01{"Enemy/Stage0/Boss01", "boss1_0", {kBossShard, kBossOrb, kBossOrb, kBossShard, kBossShard}};
constexpr BossKind kBoss10{"Enemy/Stage1/Boss10", "boss2_0", {kBigOrb1, kSummons[0].path, kOrb1, kOrb1, kOrb1}};
constexpr BossKind kBoss11{"Enemy/Stage1/Boss11", "boss3_0", {kBigOrb1, kOrb1, kOrb1, kOrb1, kOrb1}};
constexpr BossKind kBoss20{"Enemy/Stage2/Boss20", "boss4_0", {kSummons[1].path, kBigOrb2, kOrb2, kOrb2, kOrb2}};
constexpr BossKind kBoss21{"Enemy/Stage2/Boss21", "boss5_0", {kSummons[2].path, kBigOrb2, kOrb2, kOrb2, kOrb2}};
// Attack 1 of Boss30 sows bullets 1 to 3, which stand still until the boss falls.
constexpr BossKind kBoss30{"Enemy/Stage3/Boss30", "boss6_0", {kSummons[3].path, kBigOrb3, kEmber3, kSpark3, kOrb3}};
constexpr BossKind kBoss31{"Enemy/Stage3/Boss31", "boss7_0", {kSummons[4].path, kBigOrb3, kOrb3, kOrb3, kOrb3}};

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
        Object& o = w.create(m.mimic ? "Mimic" : m.summoned ? "SummonMonster" : "Monster", parent);
        o.setTag(m.summoned ? "SummonMonster" : "Monster");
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
        const HealthKind& kind = m.summoned ? Health::kSummoned : m.mimic ? Health::kMimic : Health::kMonster;
        o.add<Health>(kind).slider = addGauge(w, o, size, kMonsterGauge);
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
        auto& hp = o.add<Health>(Health::kBoss);
        hp.slider = addGauge(w, o, size, kBossGauge);
        auto& boss = o.add<Behaviour>();
        for (const char* bullet : b.bullets) boss.BossBullet.push_back(w.findTemplate(bullet));
        boss.monsterHP = Ref<Health>(hp);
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
            auto& chest = o.add<Health>(Health::kChest);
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
        o.add<Health>(Health::kStandingChest).image = Ref<Picture>(picture);
        o.add<ObjectDirectAttack>();
        return o;
    });
}

}  // namespace

void registerEnemyTemplates(World& w) {
    for (const BulletLook& b : kBullets) registerBullet(w, b);
    for (const auto* stage : {&kStage0Monsters, &kStage1Monsters, &kStage2Monsters, &kStage3Monsters})
        for (const MonsterKind& m : *stage) registerMonster(w, m);
    for (const MonsterKind& m : kSummons) registerMonster(w, m);
    registerBoss<Boss00Action>(w, kBoss00);
    registerBoss<Boss01Action>(w, kBoss01);
    registerBoss<Boss10Action>(w, kBoss10);
    registerBoss<Boss11Action>(w, kBoss11);
    registerBoss<Boss20Action>(w, kBoss20);
    registerBoss<Boss21Action>(w, kBoss21);
    registerBoss<Boss30Action>(w, kBoss30);
    registerBoss<Boss31Action>(w, kBoss31);
    registerHitEffects(w);
    registerChests(w);
    registerFieldObjects(w);
}

}  // namespace qb::content
