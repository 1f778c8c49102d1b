/*
 * Gives monsters, mimics and bosses their hit points and pays out their rewards. awake copies the
 * figures that the isBoss and isMimic flags call for, Damage wears them down, and the hit that
 * reaches 0 starts DeathEffect. That sequence ends in drops, which hands out the rewards and
 * destroys the object last. Alive guards the chain so that one death pays once.
 */
#include "enemies/MonsterHP.h"

#include <algorithm>

#include "drops/DropMaker.h"
#include "effects/DeathEffectManager.h"
#include "enemies/EnemyShot.h"
#include "enemies/ObjectHP.h"
#include "services/SoundEffects.h"
#include "platform/World.h"

namespace qb {
namespace {

constexpr int kHitSound = 2, kExplosionSound = 6;
constexpr int kMimicFactor = 5;

float randomReal(float a, float b) { return World::current().random().real(a, b); }

// p plus an offset in [-spread, spread], x and y drawn separately.
Vec3 scattered(Vec3 p, float spread) {
    float dx = randomReal(-spread, spread);
    float dy = randomReal(-spread, spread);
    return {p.x + dx, p.y + dy, p.z};
}

}  // namespace

// Both flags must be set before this runs, since the figures are copied here once and a later
// change would not adjust them.
void MonsterHP::awake() {
    Alive = true;
    if (isBoss) {
        EXP = game().figures.bossExp;
        COIN = game().figures.bossCoin;
        SCORE = game().figures.bossScore;
        HP = game().figures.bossHp;
    } else {
        EXP = game().figures.enemyExp;
        COIN = game().figures.enemyCoin;
        SCORE = game().figures.enemyScore;
        HP = game().figures.enemyHp;
    }
    // An enemyHp of 40 becomes 200 and an enemyScore of 100 becomes 500. The gauge is set
    // afterwards so that its maximum includes the factor.
    if (isMimic) {
        SCORE *= kMimicFactor;
        HP *= kMimicFactor;
    }
    SetHPSlider();
}

void MonsterHP::SetHPSlider() {
    if (Gauge* g = slider.get()) {
        g->maxValue = float(HP);
        g->value = float(HP);
    }
}

void MonsterHP::Damage(int damage) {
    if (!Alive) return;
    HP -= damage;
    SoundEffects::battlese(kHitSound);
    // An overkill is cut to 0 before the gauge reads it: 5 points hit for 8 would otherwise show
    // -3.
    HP = std::max(HP, 0);
    if (Gauge* g = slider.get()) g->value = float(HP);
    if (HP > 0) return;
    Alive = false;
    game().run.kills += 1;
    startSequence("DeathEffect", DeathEffect());
}

void MonsterHP::explode(Vec3 posi) {
    SoundEffects::battlese(kExplosionSound);
    DeathEffectManager::EffectStart(posi);
}

// An ordinary monster's runs to its end at once; a boss's takes about 1.3 s, shrunk to nothing.
Sequence MonsterHP::DeathEffect() {
    if (!isBoss) {
        explode(object().position);
    } else {
        game().battle.destroyBossBullets();
        world().tweens().scaleTo(object(), {0, 0, 0}, 0.3);
        for (int i = 0; i < 10; ++i) {
            // The position is read anew for each burst, so the explosions follow a boss that is
            // still moving.
            explode(scattered(object().position, 100));
            co_await wait(0.1);
        }
        co_await wait(0.3);
    }
    drops();
}

void MonsterHP::drops() {
    const Vec3 p = object().position;
    DropMaker::ScoreMake(SCORE, p);
    game().events.scored.emit(SCORE);
    for (int i = 0; i < 2; ++i) DropMaker::DropCoinMake(scattered(p, 50), COIN);
    for (int i = 0; i < loot.extraCoins; ++i) DropMaker::DropCoinMake(scattered(p, 150), COIN);
    DropMaker::DropExpMake(p, EXP);
    for (int i = 0; i < loot.extraOrbs; ++i) DropMaker::DropExpMake(scattered(p, 150), EXP);
    lottery();
    // Done while the object still exists to be matched, and before bossDefeated, so listeners find
    // a list without this boss.
    std::erase(game().battle.monsters, ObjRef(object()));
    if (isBoss) game().events.bossDefeated.emit();
    object().destroy();
}

// The gem limit is tested first, so the coin chest gets only the draws between the two limits;
// limits of 0 and 6 would mean no gem chest and six draws for coins.
void MonsterHP::lottery() {
    const int r = world().random().integer(0, 100);
    if (r < loot.gemChestBelow) placeChest(1);
    else if (r < loot.coinChestBelow) placeChest(0);
}

void MonsterHP::placeChest(int index) {
    Object* canvas = battleCanvas();
    if (!canvas) return;
    const auto& boxes = game().battle.chests;
    // The unsigned cast turns a negative index into a huge one, so this single comparison rejects
    // both ends.
    if (size_t(index) >= boxes.size() || !boxes[size_t(index)]) return;
    Object& chest = world().instantiate(*boxes[size_t(index)], canvas);
    chest.position = object().position;
    if (index == 0)
        if (auto* hp = chest.get<ObjectHP>()) hp->COIN = COIN;
}

}  // namespace qb
