/*
 * Registers pool lengths and drop fields under text names, with each pool read through the session
 * and each field through a member pointer.
 */
#include "drops/DropsFields.h"

#include "drops/CoinDrop.h"
#include "drops/ExpOrbDrop.h"
#include "drops/GemDrop.h"
#include "drops/DropMaker.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {
namespace {

// A pool as the driver counts it: its length in the current world's session.
void addPool(const char* name, ObjectPool& (*list)(GameSession&)) {
    // The session is looked up at each count, so the length follows a change of the current world.
    PoolSizes::instance().add(name, [list] { return list(session(World::current())).size(); });
}

}  // namespace

void registerDropsFields() {
    addPool("ExpCoinManager.DropExpList", [](GameSession& s) -> ObjectPool& { return s.battle.expDrops; });
    addPool("ExpCoinManager.DropCoinList", [](GameSession& s) -> ObjectPool& { return s.battle.coinDrops; });
    addPool("ExpCoinManager.DropMasekiList", [](GameSession& s) -> ObjectPool& { return s.battle.gemDrops; });
    addPool("ExpCoinManager.ScoreList", [](GameSession& s) -> ObjectPool& { return s.battle.scorePopups; });

    auto& f = InstanceFields::instance();
    f.add<CoinDrop, int>("CoinNum", &CoinDrop::CoinNum);
    // Get is declared in FlyingDrop, so &CoinDrop::Get is a FlyingDrop member pointer; naming
    // CoinDrop in the template arguments ties the entry to coins.
    f.add<CoinDrop, bool>("Get", &CoinDrop::Get);
    f.add<ExpOrbDrop, int>("EXPNum", &ExpOrbDrop::EXPNum);
    f.add<ExpOrbDrop, bool>("Get", &ExpOrbDrop::Get);
    f.add<ExpOrbDrop, int>("GetChara", &ExpOrbDrop::GetChara);
    f.add("MasekiNum", &GemDrop::MasekiNum);
}

}  // namespace qb
