#include "progression/QuitReword.h"

namespace qb {

DateTime QuitReword::endtime;
int QuitReword::setleavingtime = 0;
int QuitReword::progress = 0;
int QuitReword::getcoin = 0;
bool QuitReword::setresault = false;
bool QuitReword::isGetReword = false;

}  // namespace qb
