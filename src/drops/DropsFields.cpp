#include "drops/DropsFields.h"

#include "drops/DropCoin.h"
#include "drops/DropEXP.h"
#include "drops/DropMaseki.h"
#include "drops/ExpCoinManager.h"
#include "platform/Pools.h"
#include "platform/Registry.h"

namespace qb {
namespace {

void addPool(const char* name, std::vector<ObjRef>& list) {
    SharedFields::instance().addList(name, list);
    PoolSizes::instance().add(name, [&list] { return list.size(); });
}

}  // namespace

void registerDropsFields() {
    static bool done = false;
    if (done) return;
    done = true;
    addPool("ExpCoinManager.DropExpList", ExpCoinManager::DropExpList);
    addPool("ExpCoinManager.DropCoinList", ExpCoinManager::DropCoinList);
    addPool("ExpCoinManager.DropMasekiList", ExpCoinManager::DropMasekiList);
    addPool("ExpCoinManager.ScoreList", ExpCoinManager::ScoreList);

    auto& f = InstanceFields::instance();
    f.add<DropCoin, int>("CoinNum", &DropCoin::CoinNum);
    f.add<DropCoin, bool>("Get", &DropCoin::Get);
    f.add<DropEXP, int>("EXPNum", &DropEXP::EXPNum);
    f.add<DropEXP, bool>("Get", &DropEXP::Get);
    f.add<DropEXP, int>("GetChara", &DropEXP::GetChara);
    f.add("MasekiNum", &DropMaseki::MasekiNum);
}

}  // namespace qb
