#pragma once

namespace qb {

// Registers the shared fields and pools of this folder's classes; later calls do nothing.
void registerDropsFields();

}  // namespace qb
