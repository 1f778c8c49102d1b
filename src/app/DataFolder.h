#pragma once
#include <string>

namespace qb::app {

// The persistent data folder: `dataDir` when given, else the per-user data folder; without a
// trailing slash, empty when there is none.
std::string dataFolder(const std::string& dataDir);

// The save store's file: in `dataDir` when given, else in the per-user data folder.
std::string storePath(const std::string& dataDir);

}  // namespace qb::app
