#include "progression/QuitReword.h"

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

}  // namespace qb
