#pragma once
#include <vector>

#include "drops/DropFall.h"
#include "state/Damageable.h"
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Sprites.h"
#include "platform/Widgets.h"

namespace qb {

// What a defeated monster leaves beyond its score, two coins and an orb.
struct Loot {
    int extraCoins = 0;       // scattered wider than the first two
    int extraOrbs = 0;
    // Chest odds out of 100 draws: below gemChestBelow the gem chest, then below coinChestBelow
    // the coin chest.
    int gemChestBelow = 0;
    int coinChestBelow = 6;
};

// How one kind of health lives and dies; the template picks the kind when it adds the component.
struct HealthKind {
    enum class Death {
        Drops,    // explodes, scores and drops coins, orbs and maybe a chest
        Vanish,   // one silent explosion and it is gone
        Open,     // plays its opening frames, then releases coins or a gem
    };

    const char* publishedName;   // the class name dumps and scenes know the component by
    Death death;
    bool boss = false;           // boss figures, the long death and the end of the boss fight
    bool mimic = false;          // five times the HP and score of its stage's monsters
    bool counted = false;        // hits sound, and the kill counts for the run
    int hitsPerStage = 0;        // field objects: this many hits per stage reached; 0: stage figures
    bool falls = false;          // falls until it is opened or lost under the field
    Loot loot{};
};

// Hit points of whatever a hero bullet can wound: a monster, the mimic, a boss, a summoned monster
// or a chest. The kind says how the points are set and what the death does.
class Health : public GameComponent, public Damageable {
public:
    using Death = HealthKind::Death;
    static constexpr HealthKind kMonster{.publishedName = "MonsterHP", .death = Death::Drops, .counted = true};
    static constexpr HealthKind kMimic{.publishedName = "MonsterHP", .death = Death::Drops, .mimic = true,
                                       .counted = true, .loot = {3, 0, 6, 21}};
    static constexpr HealthKind kBoss{.publishedName = "MonsterHP", .death = Death::Drops, .boss = true,
                                      .counted = true, .loot = {8, 3, 6, 21}};
    static constexpr HealthKind kSummoned{.publishedName = "SummonMonsterHP", .death = Death::Vanish};
    // A chest a defeated monster leaves: 2, 4, 6, 8 hits in the four stages, falling meanwhile.
    static constexpr HealthKind kChest{.publishedName = "ObjectHP", .death = Death::Open, .hitsPerStage = 2,
                                       .falls = true};
    // The same chest standing where it is placed (or where its own mover takes it): 5, 10, 15, 20.
    static constexpr HealthKind kStandingChest{.publishedName = "ObjectMove", .death = Death::Open,
                                               .hitsPerStage = 5};

    explicit Health(const HealthKind& kind) : kind_(&kind) {}
    const char* className() const override { return kind_->publishedName; }
    const HealthKind& kind() const { return *kind_; }

    int HP = 0;
    int EXP = 0;                  // experience carried by each orb it drops
    int COIN = 5;                 // coins carried by each coin it drops; a monster sets its own
    int SCORE = 0;
    bool Alive = true;            // false from the killing (or opening) hit on
    Ref<Gauge> slider;            // the gauge under a monster; chests have none
    bool isBossTresure = false;   // chests: true a gem, false coins
    Ref<Picture> image;           // chests: the picture the opening changes
    std::vector<Sprite> OpenSprite;
    float UnderLine = DropFall::kUnderLine;   // a falling chest at or below it is lost

    bool isBoss() const { return kind_->boss; }
    bool isMimic() const { return kind_->mimic; }
    bool isMonster() const { return kind_->death == Death::Drops; }

    static constexpr double kOpenFrameTime = 0.05;

    // The stage figures in force now; later changes never reach an enemy already out.
    void awake() override;
    void fixedUpdate() override;
    void SetHPSlider();
    void Damage(int damage) override;

private:
    Sequence DeathEffect();
    Sequence Opening();
    void explode(Vec3 posi);
    void drops();
    void lottery();
    void placeChest(int index);
    void MakeCoin();

    const HealthKind* kind_;
};

// The object's health when it is a monster, the mimic or a boss; nullptr otherwise.
inline Health* monsterHealth(const Object& o) {
    Health* h = o.get<Health>();
    return h && h->isMonster() ? h : nullptr;
}

}  // namespace qb
