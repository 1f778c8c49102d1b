#include "drops/DropMaker.h"

#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/DropFall.h"
#include "drops/ScorePopup.h"
#include "platform/World.h"

namespace qb {


namespace {

void clearPools() {
    session(World::current()).battle.expDrops.clear();
    session(World::current()).battle.coinDrops.clear();
    session(World::current()).battle.gemDrops.clear();
    session(World::current()).battle.scorePopups.clear();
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

Object* DropMaker::placeDrop(std::vector<ObjRef>& pool, const Template* t, Vec3 posi) {
    Object* drop = nullptr;
    for (const ObjRef& r : pool)
        if (Object* o = r.get(); o && DropFall::parked(*o)) {
            drop = o;
            break;
        }
    if (!drop) {
        Object* canvas = session(World::current()).battle.canvas.get();
        if (!canvas || !t) return nullptr;
        drop = &World::current().instantiate(*t, canvas, posi);
        pool.emplace_back(*drop);
    }
    drop->position = posi;
    drop->setSiblingIndex(kDropChildIndex);
    return drop;
}

void DropMaker::DropExpMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(session(World::current()).battle.expDrops, session(World::current()).battle.expTemplate, posi))
        if (auto* d = o->get<ExpOrbDrop>()) d->EXPNum = num;
}

void DropMaker::DropCoinMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(session(World::current()).battle.coinDrops, session(World::current()).battle.coinTemplate, posi))
        if (auto* d = o->get<qb::CoinDrop>()) d->CoinNum = num;
}

void DropMaker::DropMasekiMake(Vec3 posi) { placeDrop(session(World::current()).battle.gemDrops, session(World::current()).battle.gemTemplate, posi); }

void DropMaker::ScoreMake(int num, Vec3 posi) {
    Object* popup = nullptr;
    for (const ObjRef& r : session(World::current()).battle.scorePopups)
        if (Object* o = r.get(); o && o->get<ScorePopup>() && o->get<ScorePopup>()->isFree()) {
            popup = o;
            break;
        }
    if (!popup) {
        Object* canvas = session(World::current()).battle.canvas.get();
        if (!canvas || !session(World::current()).battle.scoreTemplate) return;
        popup = &World::current().instantiate(*session(World::current()).battle.scoreTemplate, canvas, posi);
        session(World::current()).battle.scorePopups.emplace_back(*popup);
    }
    popup->position = posi;
    if (auto* a = popup->get<ScorePopup>()) a->StartAnimation(num);
}

}  // namespace qb
