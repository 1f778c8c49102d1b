#pragma once
#include "state/Damageable.h"
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// What a defeated enemy leaves beyond its score, two coins and an orb, declared when it is made.
struct Loot {
    int extraCoins = 0;       // scattered wider than the first two
    int extraOrbs = 0;
    // Chest odds out of 100 draws: below gemChestBelow the gem chest, then below coinChestBelow
    // the coin chest.
    int gemChestBelow = 0;
    int coinChestBelow = 6;
};

// Hit points of an ordinary monster, the mimic or a boss; its death plays the explosions and
// leaves the score, coins, orbs and maybe a chest.
class MonsterHP : public GameComponent, public Damageable {
public:
    QB_COMPONENT(MonsterHP)

    static constexpr Loot kMonsterLoot{};
    static constexpr Loot kMimicLoot{3, 0, 6, 21};
    static constexpr Loot kBossLoot{8, 3, 6, 21};

    int HP = 0;
    int EXP = 0;
    int COIN = 0;
    int SCORE = 0;
    bool isBoss = false;
    bool isMimic = false;
    Ref<Gauge> slider;
    bool Alive = true;
    Loot loot = kMonsterLoot;

    // The stage figures in force now; later changes never reach a monster already out.
    void awake() override;
    void SetHPSlider();
    void Damage(int damage) override;

private:
    Sequence DeathEffect();
    void explode(Vec3 posi);
    void drops();
    void lottery();
    void placeChest(int index);
};

}  // namespace qb
