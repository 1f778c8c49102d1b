#pragma once
#include "platform/Clock.h"
#include "platform/Object.h"

namespace qb {

class QuitReword : public Component {
public:
    QB_COMPONENT(QuitReword)
    ~QuitReword() override;

    static Ref<QuitReword> instance;
    static DateTime endtime;       // UTC moment the running reward becomes ready
    static int setleavingtime;     // chosen duration, index 0-4
    static int progress;           // 0 idle, 1 running, 2 ready
    static int getcoin;            // drawn reward before the bonus
    static bool setresault;        // the ready reward's amount has been drawn
    static bool isGetReword;       // the doubling bonus was taken

    void awake() override;
};

}  // namespace qb
