#include "progression/ProgressionFields.h"

#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/QuitReword.h"
#include "progression/ShopManager.h"
#include "platform/Registry.h"

namespace qb {

void registerProgressionFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.add("ShopManager.GetRewordCount", ShopManager::GetRewordCount);
    f.add("ShopManager.LastShowAd", ShopManager::LastShowAd);
    f.add("ShopManager.ExchangeCoin", ShopManager::ExchangeCoin);
    f.add("ShopManager.ExchangeCoin10", ShopManager::ExchangeCoin10);
    f.add("MissionManager.MissionProgressNum", MissionManager::MissionProgressNum);
    f.add("HomeManager.ReviewReady", HomeManager::ReviewReady);
    f.add("QuitReword.endtime", QuitReword::endtime);
    f.add("QuitReword.setleavingtime", QuitReword::setleavingtime);
    f.add("QuitReword.progress", QuitReword::progress);
    f.add("QuitReword.getcoin", QuitReword::getcoin);
    f.add("QuitReword.setresault", QuitReword::setresault);
    f.add("QuitReword.isGetReword", QuitReword::isGetReword);
}

}  // namespace qb
