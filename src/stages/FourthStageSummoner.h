#pragma once
#include "stages/StageSummoner.h"

namespace qb {

// The script of stage index 3 ("Stage4").
class FourthStageSummoner : public StageSummoner {
public:
    QB_COMPONENT_AS(FourthStageSummoner, StageSummon3)
    FourthStageSummoner();
};

}  // namespace qb
