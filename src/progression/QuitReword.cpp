#include "progression/QuitReword.h"

#include "progression/AdsReword.h"
#include "progression/SaveLoad.h"
#include "services/SingleInstance.h"

namespace qb {

Ref<QuitReword> QuitReword::instance;
DateTime QuitReword::endtime;
int QuitReword::setleavingtime = 0;
int QuitReword::progress = 0;
int QuitReword::getcoin = 0;
bool QuitReword::setresault = false;
bool QuitReword::isGetReword = false;

QuitReword::~QuitReword() { releaseInstance(*this, instance); }

void QuitReword::awake() { becomeInstance(*this, instance, false); }

std::string QuitReword::rewardText(int coins, bool doubled) {
    if (!doubled) return std::to_string(coins);
    return AdsReword::bonusText(2 * coins, coins);
}

void QuitReword::RewordQuitGet() {
    isGetReword = true;
    SaveLoad::SaveKey("isGetReword");
    if (Label* l = getcointxt.get()) l->setText(rewardText(getcoin, true));
    if (Object* m = Mask.get()) m->scale = {1, 1, 1};
}

}  // namespace qb
