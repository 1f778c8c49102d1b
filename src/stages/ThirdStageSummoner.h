#pragma once
#include "stages/StageSummoner.h"

namespace qb {

// The script of stage index 2 ("Stage3").
class ThirdStageSummoner : public StageSummoner {
public:
    QB_COMPONENT_AS(ThirdStageSummoner, StageSummon2)
    ThirdStageSummoner();
};

}  // namespace qb
