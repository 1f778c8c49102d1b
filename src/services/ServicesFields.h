#pragma once

namespace qb {

// Registers the shared fields of this folder's classes; later calls do nothing.
void registerServicesFields();

}  // namespace qb
