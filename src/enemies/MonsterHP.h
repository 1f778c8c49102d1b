#pragma once
#include "state/Damageable.h"
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Widgets.h"

namespace qb {

// Hit points of an ordinary monster, the mimic or a boss; its death plays the explosions and
// leaves the score, coins, orbs and maybe a chest.
class MonsterHP : public GameComponent, public Damageable {
public:
    QB_COMPONENT(MonsterHP)

    int HP = 0;
    int EXP = 0;
    int COIN = 0;
    int SCORE = 0;
    bool isBoss = false;
    bool isMimic = false;
    Ref<Gauge> slider;
    bool Alive = true;

    // The stage figures in force now; later changes never reach a monster already out.
    void awake() override;
    void SetHPSlider();
    void Damage(int damage) override;

    // Chest odds out of 100 draws.
    static constexpr int kGemChestBelow = 6;     // 0-5: the gem chest (bosses, mimic)
    static constexpr int kCoinChestBelow = 6;    // monsters: 0-5 the coin chest
    static constexpr int kBossCoinChestBelow = 21;   // bosses, mimic: 6-20 the coin chest

private:
    Sequence DeathEffect();
    void explode(Vec3 posi);
    void drops();
    void lotteryMonster();
    void lotteryBoss();
    void placeChest(int index);
};

}  // namespace qb
