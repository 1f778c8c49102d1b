#include "drops/DropsFields.h"

#include "drops/DropCoin.h"
#include "drops/DropEXP.h"
#include "drops/DropMaseki.h"
#include "drops/ExpCoinManager.h"
#include "platform/Pools.h"
#include "platform/Registry.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {
namespace {

// A pool as the driver counts it: its length in the current world's session.
void addPool(const char* name, std::vector<ObjRef>& (*list)(GameSession&)) {
    PoolSizes::instance().add(name, [list] { return list(session(World::current())).size(); });
}

}  // namespace

void registerDropsFields() {
    static bool done = false;
    if (done) return;
    done = true;
    addPool("ExpCoinManager.DropExpList", [](GameSession& s) -> std::vector<ObjRef>& { return s.battle.expDrops; });
    addPool("ExpCoinManager.DropCoinList", [](GameSession& s) -> std::vector<ObjRef>& { return s.battle.coinDrops; });
    addPool("ExpCoinManager.DropMasekiList", [](GameSession& s) -> std::vector<ObjRef>& { return s.battle.gemDrops; });
    addPool("ExpCoinManager.ScoreList", [](GameSession& s) -> std::vector<ObjRef>& { return s.battle.scorePopups; });

    auto& f = InstanceFields::instance();
    f.add<DropCoin, int>("CoinNum", &DropCoin::CoinNum);
    f.add<DropCoin, bool>("Get", &DropCoin::Get);
    f.add<DropEXP, int>("EXPNum", &DropEXP::EXPNum);
    f.add<DropEXP, bool>("Get", &DropEXP::Get);
    f.add<DropEXP, int>("GetChara", &DropEXP::GetChara);
    f.add("MasekiNum", &DropMaseki::MasekiNum);
}

}  // namespace qb
