#pragma once
#include "state/GameSession.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace qb {

// The first scene: loads every saved value once, asks for the language on the very first start,
// then leaves for the first battle or the home screen.
class TitleManager : public GameComponent {
public:
    QB_COMPONENT(TitleManager)

    ObjRef SetLanguage;   // the first-start language panel

    void LoadHome();


    void awake() override;
    void start() override;

private:
    Sequence AwakeCor();
    Sequence LoadHomeCor();
};

}  // namespace qb
