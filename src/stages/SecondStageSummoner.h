#pragma once
#include "stages/StageSummoner.h"

namespace qb {

// The script of stage index 1 ("Stage2").
class SecondStageSummoner : public StageSummoner {
public:
    QB_COMPONENT_AS(SecondStageSummoner, StageSummon1)
    SecondStageSummoner();
};

}  // namespace qb
