#include "app/DataFolder.h"

#include "platform/sdl/SdlApp.h"

namespace qb::app {

namespace {

std::string folder(const std::string& dataDir) {
    std::string dir = dataDir.empty() ? sdlPrefPath() : dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string storePath(const std::string& dataDir) { return folder(dataDir) + "save.sqlite3"; }

std::string windowPlacePath(const std::string& dataDir) {
    std::string dir = folder(dataDir);
    return dir.empty() ? std::string() : dir + "window.txt";
}

}  // namespace qb::app
