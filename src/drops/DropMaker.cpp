/*
 * Serves drops and score pop-ups through static methods, which find the pools, templates and
 * canvas in the current world's session. Each request first tries to take a free object from its
 * pool and builds a new one from the template only when none is free. start looks up the templates
 * and the destructor clears them, so outside that span a request that would need a new object is
 * dropped without an error.
 */
#include "drops/DropMaker.h"

#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/DropFall.h"
#include "drops/ScorePopup.h"
#include "platform/World.h"

namespace qb {


namespace {

// The makers are called from any enemy's death: they work on the running world's battle.
BattleLists& battle() { return session(World::current()).battle; }

void clearPools() {
    battle().expDrops.clear();
    battle().coinDrops.clear();
    battle().gemDrops.clear();
    battle().scorePopups.clear();
}
}  // namespace

// The pooled objects belong to the battle scene: every battle starts with empty pools.
void DropMaker::start() {
    clearPools();
    World& w = world();
    game().battle.scoreTemplate = w.findTemplate(kScorePath);
    game().battle.gemTemplate = w.findTemplate(kMasekiPath);
    game().battle.expTemplate = w.findTemplate(kExpPath);
    game().battle.coinTemplate = w.findTemplate(kCoinPath);
}

// The pools go with the battle scene that made them: outside a battle they count nothing.
DropMaker::~DropMaker() {
    clearPools();
    game().battle.expTemplate = game().battle.coinTemplate = game().battle.gemTemplate = game().battle.scoreTemplate = nullptr;
}

// A drop counts as free by its row alone, so posi must lie under y = 2000: one placed at 1990 is
// in use, one at 2000 could be taken again at once.
Object* DropMaker::placeDrop(ObjectPool& pool, const Template* t, Vec3 posi) {
    Object* drop = pool.take(DropFall::parked);
    if (!drop) {
        Object* canvas = battle().canvas.get();
        if (!canvas || !t) return nullptr;
        drop = &World::current().instantiate(*t, canvas, posi);
        pool.add(*drop);
    }
    drop->position = posi;
    // Runs after the move, since the test it is given reads the drop's position.
    pool.settle(*drop, DropFall::parked);
    drop->setSiblingIndex(kDropChildIndex);
    return drop;
}

// The amount is written at every placement because a reused orb still carries its last one.
void DropMaker::DropExpMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(battle().expDrops, battle().expTemplate, posi))
        if (auto* d = o->get<ExpOrbDrop>()) d->EXPNum = num;
}

void DropMaker::DropCoinMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(battle().coinDrops, battle().coinTemplate, posi))
        if (auto* d = o->get<qb::CoinDrop>()) d->CoinNum = num;
}

void DropMaker::DropMasekiMake(Vec3 posi) { placeDrop(battle().gemDrops, battle().gemTemplate, posi); }

void DropMaker::ScoreMake(int num, Vec3 posi) {
    World& w = World::current();
    BattleLists& lists = session(w).battle;
    Object* popup = lists.scorePopups.take([](const Object& o) {
        const auto* p = o.get<ScorePopup>();
        return p && p->isFree();
    });
    if (!popup) {
        Object* canvas = lists.canvas.get();
        if (!canvas || !lists.scoreTemplate) return;
        popup = &w.instantiate(*lists.scoreTemplate, canvas, posi);
        lists.scorePopups.add(*popup);
    }
    popup->position = posi;
    if (auto* a = popup->get<ScorePopup>()) a->StartAnimation(num);
}

}  // namespace qb
