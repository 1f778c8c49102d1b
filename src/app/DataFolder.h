#pragma once
#include <string>

namespace qb::app {

// The save store's file: in `dataDir` when given, else in the per-user data folder.
std::string storePath(const std::string& dataDir);

}  // namespace qb::app
