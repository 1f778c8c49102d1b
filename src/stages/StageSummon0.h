#pragma once
#include "stages/StageSummon.h"

namespace qb {

// The script of stage index 0 ("Stage1").
class StageSummon0 : public StageSummon {
public:
    QB_COMPONENT(StageSummon0)
    StageSummon0();
};

}  // namespace qb
