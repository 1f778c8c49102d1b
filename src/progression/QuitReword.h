#pragma once
#include <string>

#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/Widgets.h"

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

    Ref<Label> getcointxt;   // the reward amount
    ObjRef Mask;             // covers the bonus button once the bonus is taken

    void awake() override;
    void RewordQuitGet();    // the doubling bonus granted by the bonus routing
    // "120", or with the bonus "240<color=#00ff00>(+120)</color>".
    static std::string rewardText(int coins, bool doubled);
};

}  // namespace qb
