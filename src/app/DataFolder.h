#pragma once
#include <string>

namespace qb::app {

// The save store's file: in `dataDir` when given, else in the per-user data folder.
std::string storePath(const std::string& dataDir);
// The window's remembered size and place, beside the save store; empty when there is no folder.
std::string windowPlacePath(const std::string& dataDir);

}  // namespace qb::app
