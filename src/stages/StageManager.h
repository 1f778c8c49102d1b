#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"

namespace qb {

class StageSummoner;

// The battle's second manager: starts the stage script of the current stage and owns the figures
// that every enemy takes when it is created.
class StageManager : public GameComponent {
public:
    QB_COMPONENT(StageManager)


    // The stage figures: read by each enemy when it is created.

    // Scene data: the stage scripts of stage index 0-3.
    Ref<StageSummoner> stageSummon0, stageSummon1, stageSummon2, stageSummon3;

    void start() override;

    // The script of stage index `stage`, or nullptr outside 0-3 or when the scene has none.
    StageSummoner* script(int stage) const;

    void SummonStart();
};

}  // namespace qb
