/*
 * Runs the hit points and death of monsters, bosses, summoned monsters and chests, with the kind's
 * settings choosing the branches. awake fills the points, Damage lowers them, and the hit that
 * reaches 0 either removes the object at once or starts a sequence that pays out and then destroys
 * it. Alive ties this together: once false it blocks further hits and stops a chest's fall.
 */
#include "enemies/Health.h"

#include <algorithm>

#include "drops/DropMaker.h"
#include "effects/DeathEffectManager.h"
#include "enemies/EnemyShot.h"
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

void Health::awake() {
    Alive = true;
    // Chests depend on the stage alone: 2 hits per stage at stage index 2 give 2 * 3 = 6. The
    // early return leaves COIN untouched.
    if (kind_->hitsPerStage > 0) {
        HP = kind_->hitsPerStage * (game().run.stage + 1);
        return;
    }
    const StageFigures& f = game().figures;
    if (isBoss()) {
        EXP = f.bossExp;
        COIN = f.bossCoin;
        SCORE = f.bossScore;
        HP = f.bossHp;
    } else {
        EXP = f.enemyExp;
        COIN = f.enemyCoin;
        SCORE = f.enemyScore;
        HP = f.enemyHp;
    }
    // Runs after the figures are copied and before the gauge is set, so an enemyHp of 30 becomes
    // 150 on both. EXP and COIN stay those of an ordinary monster.
    if (isMimic()) {
        SCORE *= kMimicFactor;
        HP *= kMimicFactor;
    }
    SetHPSlider();
}

// An opening chest stands still; a lost one rests parked, inert, until the scene ends.
void Health::fixedUpdate() {
    if (kind_->falls && Alive) DropFall::step(object(), UnderLine);
}

// Takes the current HP as the gauge's full mark, so HP must be final by now; Damage later moves
// only the value.
void Health::SetHPSlider() {
    if (Gauge* g = slider.get()) {
        g->maxValue = float(HP);
        g->value = float(HP);
    }
}

// Hits after the killing one do nothing, not even a sound.
void Health::Damage(int damage) {
    if (!Alive) return;
    HP = std::max(HP - damage, 0);
    if (kind_->counted) SoundEffects::battlese(kHitSound);
    if (Gauge* g = slider.get()) g->value = float(HP);
    if (HP > 0) return;
    // Cleared before the death starts, so hits during a boss's long explosion or a chest's opening
    // cannot count another kill or start a second sequence.
    Alive = false;
    if (kind_->counted) game().run.kills += 1;
    switch (kind_->death) {
        case Death::Drops: startSequence("DeathEffect", DeathEffect()); break;
        case Death::Open: startSequence("DeathEffect", Opening()); break;
        case Death::Vanish:
            // Called directly because explode would add the explosion sound.
            DeathEffectManager::EffectStart(object().position);
            object().destroy();
            break;
    }
}

void Health::explode(Vec3 posi) {
    SoundEffects::battlese(kExplosionSound);
    DeathEffectManager::EffectStart(posi);
}

// An ordinary monster's runs to its end at once; a boss's takes about 1.3 s, shrunk to nothing.
Sequence Health::DeathEffect() {
    if (!isBoss()) {
        explode(object().position);
    } else {
        game().battle.destroyBossBullets();
        world().tweens().scaleTo(object(), {0, 0, 0}, 0.3);
        // Ten bursts 0.1 s apart plus the closing 0.3 s make the 1.3 s. The shrinking ends after
        // 0.3 s, so the later bursts go off around a boss already scaled to nothing.
        for (int i = 0; i < 10; ++i) {
            explode(scattered(object().position, 100));
            co_await wait(0.1);
        }
        co_await wait(0.3);
    }
    drops();
}

// Everything is paid out around one saved position, and the object is destroyed last. With a
// boss's loot of 8 and 3 extras, that makes 10 coins and 4 orbs.
void Health::drops() {
    const Loot& loot = kind_->loot;
    const Vec3 p = object().position;
    DropMaker::ScoreMake(SCORE, p);
    game().events.scored.emit(SCORE);
    for (int i = 0; i < 2; ++i) DropMaker::DropCoinMake(scattered(p, 50), COIN);
    for (int i = 0; i < loot.extraCoins; ++i) DropMaker::DropCoinMake(scattered(p, 150), COIN);
    DropMaker::DropExpMake(p, EXP);
    for (int i = 0; i < loot.extraOrbs; ++i) DropMaker::DropExpMake(scattered(p, 150), EXP);
    lottery();
    std::erase(game().battle.monsters, ObjRef(object()));
    if (isBoss()) game().events.bossDefeated.emit();
    object().destroy();
}

// One draw serves both chests, so the limits are cumulative: with 6 and 21, draws 0 to 5 place the
// gem chest and 6 to 20 the coin chest.
void Health::lottery() {
    const Loot& loot = kind_->loot;
    const int r = world().random().integer(0, 100);
    if (r < loot.gemChestBelow) placeChest(1);
    else if (r < loot.coinChestBelow) placeChest(0);
}

// Index 0 is the coin chest, which takes over this monster's COIN; index 1 is the gem chest.
// Without a canvas or a template nothing is placed.
void Health::placeChest(int index) {
    Object* canvas = battleCanvas();
    if (!canvas) return;
    const auto& boxes = game().battle.chests;
    if (size_t(index) >= boxes.size() || !boxes[size_t(index)]) return;
    Object& chest = world().instantiate(*boxes[size_t(index)], canvas);
    chest.position = object().position;
    if (index == 0)
        if (auto* hp = chest.get<Health>()) hp->COIN = COIN;
}

// Without opening frames the drops come in the frame of the opening hit.
Sequence Health::Opening() {
    for (const Sprite& s : OpenSprite) {
        // If the picture is gone the waits still run, so the drops come just as late.
        if (Picture* p = image.get()) p->show(s);
        co_await wait(kOpenFrameTime);
    }
    if (isBossTresure) DropMaker::DropMasekiMake(object().position);
    else MakeCoin();
    object().destroy();
}

// Each of the three coins carries the full COIN, so the default of 5 pays 15.
void Health::MakeCoin() {
    const Vec3 p = object().position;
    Random& rng = world().random();
    for (int i = 0; i < 3; ++i) {
        const float dx = rng.real(-20, 20);
        const float dy = rng.real(-20, 20);
        DropMaker::DropCoinMake({p.x + dx, p.y + dy, p.z}, COIN);
    }
}

}  // namespace qb
