#include "progression/ProgressionFields.h"

#include "platform/Registry.h"
#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/QuitReword.h"
#include "progression/ShopManager.h"
#include "progression/Tutrial.h"

namespace qb {

void registerProgressionFields() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& f = SharedFields::instance();
    f.addFlag("ShopManager.Instance", [] { return ShopManager::Instance.alive(); });
    f.add("ShopManager.ExchangeCoin", ShopManager::ExchangeCoin);
    f.add("ShopManager.ExchangeCoin10", ShopManager::ExchangeCoin10);
    f.add("ShopManager.GetRewordCount", ShopManager::GetRewordCount);
    f.add("ShopManager.LastShowAd", ShopManager::LastShowAd);
    f.addFlag("MissionManager.instance", [] { return MissionManager::instance.alive(); });
    f.add("MissionManager.MissionProgressNum", MissionManager::MissionProgressNum);
    f.add("MissionManager.MissionProgress", MissionManager::MissionProgress);
    f.add("MissionManager.Mission0Condition", MissionManager::Mission0Condition);
    f.add("MissionManager.Mission1Condition", MissionManager::Mission1Condition);
    f.add("MissionManager.Mission2Condition", MissionManager::Mission2Condition);
    f.add("MissionManager.Mission3Condition", MissionManager::Mission3Condition);
    f.addFlag("HomeManager.instance", [] { return HomeManager::instance.alive(); });
    f.add("HomeManager.ReviewReady", HomeManager::ReviewReady);
    f.addFlag("QuitReword.instance", [] { return QuitReword::instance.alive(); });
    f.add("QuitReword.endtime", QuitReword::endtime);
    f.add("QuitReword.setleavingtime", QuitReword::setleavingtime);
    f.add("QuitReword.progress", QuitReword::progress);
    f.add("QuitReword.getcoin", QuitReword::getcoin);
    f.add("QuitReword.setresault", QuitReword::setresault);
    f.add("QuitReword.isGetReword", QuitReword::isGetReword);
    f.add("Tutrial.TutorialType", Tutrial::TutorialType);
    f.add("Tutrial.nowNum", Tutrial::nowNum);
}

}  // namespace qb
