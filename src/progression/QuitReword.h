#pragma once
#include "platform/Clock.h"
#include "platform/Object.h"

namespace qb {

class QuitReword : public Component {
public:
    QB_COMPONENT(QuitReword)

    static DateTime endtime;
    static int setleavingtime;
    static int progress;
    static int getcoin;
    static bool setresault;
    static bool isGetReword;
};

}  // namespace qb
