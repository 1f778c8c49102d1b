/*
 * Keeps the pools and templates for drops and score pop-ups in static members, so the makers can
 * be called without an instance. A maker scans its list for a free object, builds one under the
 * battle canvas if there is none, then places it and, except for gems, passes on the number. start
 * must have run before anything new can be built; the destructor empties the lists and nulls the
 * templates again.
 */
#include "drops/ExpCoinManager.h"

#include "drops/DropCoin.h"
#include "drops/DropEXP.h"
#include "drops/DropFall.h"
#include "drops/ScoreAnimation.h"
#include "flow/GameManager.h"
#include "platform/World.h"

namespace qb {

const Template* ExpCoinManager::DropExp = nullptr;
const Template* ExpCoinManager::DropCoin = nullptr;
const Template* ExpCoinManager::DropMaseki = nullptr;
const Template* ExpCoinManager::Score = nullptr;
std::vector<ObjRef> ExpCoinManager::DropExpList;
std::vector<ObjRef> ExpCoinManager::DropCoinList;
std::vector<ObjRef> ExpCoinManager::DropMasekiList;
std::vector<ObjRef> ExpCoinManager::ScoreList;

namespace {
// Null without a GameManager or without its canvas; the makers can then place only what is already
// pooled.
Object* battleCanvas() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->BattleCanvas.get() : nullptr;
}

void clearPools() {
    ExpCoinManager::DropExpList.clear();
    ExpCoinManager::DropCoinList.clear();
    ExpCoinManager::DropMasekiList.clear();
    ExpCoinManager::ScoreList.clear();
}
}  // namespace

// The pooled objects belong to the battle scene: every battle starts with empty pools.
void ExpCoinManager::start() {
    clearPools();
    World& w = world();
    Score = w.findTemplate(kScorePath);
    DropMaseki = w.findTemplate(kMasekiPath);
    DropExp = w.findTemplate(kExpPath);
    DropCoin = w.findTemplate(kCoinPath);
}

// Handles and templates must not outlive their world: a later world could reuse the slots.
ExpCoinManager::~ExpCoinManager() {
    clearPools();
    DropExp = DropCoin = DropMaseki = Score = nullptr;
}

Object* ExpCoinManager::placeDrop(std::vector<ObjRef>& pool, const Template* t, Vec3 posi) {
    Object* drop = nullptr;
    // The first parked entry in list order wins. An entry whose object is gone yields null and is
    // passed over, but stays in the list until the next clear.
    for (const ObjRef& r : pool)
        if (Object* o = r.get(); o && DropFall::parked(*o)) {
            drop = o;
            break;
        }
    if (!drop) {
        Object* canvas = battleCanvas();
        if (!canvas || !t) return nullptr;
        drop = &World::current().instantiate(*t, canvas, posi);
        pool.emplace_back(*drop);
    }
    drop->position = posi;
    drop->setSiblingIndex(kDropChildIndex);
    return drop;
}

void ExpCoinManager::DropExpMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(DropExpList, DropExp, posi))
        if (auto* d = o->get<DropEXP>()) d->EXPNum = num;
}

// The qb:: below is needed because inside this class the plain name DropCoin means the static
// template pointer.
void ExpCoinManager::DropCoinMake(Vec3 posi, int num) {
    if (Object* o = placeDrop(DropCoinList, DropCoin, posi))
        if (auto* d = o->get<qb::DropCoin>()) d->CoinNum = num;
}

void ExpCoinManager::DropMasekiMake(Vec3 posi) { placeDrop(DropMasekiList, DropMaseki, posi); }

void ExpCoinManager::ScoreMake(int num, Vec3 posi) {
    Object* popup = nullptr;
    // Pop-ups are judged by isFree, not by their row.
    for (const ObjRef& r : ScoreList)
        if (Object* o = r.get(); o && o->get<ScoreAnimation>() && o->get<ScoreAnimation>()->isFree()) {
            popup = o;
            break;
        }
    if (!popup) {
        Object* canvas = battleCanvas();
        if (!canvas || !Score) return;
        popup = &World::current().instantiate(*Score, canvas, posi);
        ScoreList.emplace_back(*popup);
    }
    popup->position = posi;
    if (auto* a = popup->get<ScoreAnimation>()) a->StartAnimation(num);
}

}  // namespace qb
