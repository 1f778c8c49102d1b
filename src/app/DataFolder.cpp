#include "app/DataFolder.h"

#include "platform/sdl/SdlApp.h"

namespace qb::app {

std::string storePath(const std::string& dataDir) {
    std::string dir = dataDir.empty() ? sdlPrefPath() : dataDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "save.sqlite3";
}

}  // namespace qb::app
