#pragma once

namespace qb {

// Registers the shared fields, instance fields and pools of this folder's classes; later calls
// do nothing.
void registerEnemiesFields();

}  // namespace qb
