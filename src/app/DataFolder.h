#pragma once
#include <memory>
#include <string>

#include "platform/Store.h"

namespace qb::app {

// The persistent data folder (save store, share pictures): `dataDir` when given, else the per-user
// data folder, without a trailing slash; empty when there is none (see storePath).
std::string dataFolder(const std::string& dataDir);

// The save store's file: in `dataDir` when given, else in the per-user data folder
// ($XDG_DATA_HOME, or $HOME/.local/share, then Quellbarrow/Quellbarrow/). Empty when there is no
// per-user folder: XDG_DATA_HOME and HOME unset, empty or relative.
std::string storePath(const std::string& dataDir);
// The window's remembered size and place, beside the save store; empty when there is no folder.
std::string windowPlacePath(const std::string& dataDir);

// The store at storePath(dataDir), or one in memory, with the reason on stderr, when that has
// no path or cannot be opened: nothing is ever written outside that folder.
std::unique_ptr<KeyValueStore> openSaveStore(const std::string& dataDir);

}  // namespace qb::app
