#pragma once
#include "stages/StageSummoner.h"

namespace qb {

// The script of stage index 0 ("Stage1").
class FirstStageSummoner : public StageSummoner {
public:
    QB_COMPONENT_AS(FirstStageSummoner, StageSummon0)
    FirstStageSummoner();
};

}  // namespace qb
