#pragma once

namespace qb {

// Registers the instance fields of the stage scripts the driver reads; later calls do nothing.
void registerStagesFields();

}  // namespace qb
