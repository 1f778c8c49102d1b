#include "app/DataFolder.h"

#include "platform/sdl/SdlApp.h"

namespace qb::app {

std::string dataFolder(const std::string& dataDir) {
    std::string dir = dataDir.empty() ? sdlPrefPath() : dataDir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string storePath(const std::string& dataDir) {
    std::string dir = dataFolder(dataDir);
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "save.sqlite3";
}

}  // namespace qb::app
