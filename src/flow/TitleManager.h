#pragma once
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace qb {

// The first scene: loads every saved value once, asks for the language on the very first start,
// then leaves for the first battle or the home screen.
class TitleManager : public Component {
public:
    QB_COMPONENT(TitleManager)

    static bool FirstLogin;
    ObjRef SetLanguage;   // the first-start language panel

    void LoadHome();


    void awake() override;
    void start() override;

private:
    Sequence AwakeCor();
    Sequence LoadHomeCor();
};

}  // namespace qb
