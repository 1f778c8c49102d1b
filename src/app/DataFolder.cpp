#include "app/DataFolder.h"

#include <cstdlib>
#include <iostream>

#include "platform/store/SqliteStore.h"

namespace qb::app {

namespace {

// An environment variable naming an absolute folder; the XDG rules ignore relative ones, which
// would otherwise land the store in the current directory (or at the root, for an empty one).
std::string absoluteFolder(const char* variable) {
    const char* v = std::getenv(variable);
    if (!v || v[0] != '/') return {};
    std::string dir = v;
    if (dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string dataFolder(const std::string& dataDir) {
    std::string dir = dataDir;
    if (dir.empty()) {
        std::string home = absoluteFolder("XDG_DATA_HOME");
        if (home.empty()) {
            home = absoluteFolder("HOME");
            if (home.empty()) return {};
            home += ".local/share/";
        }
        // The folder SDL_GetPrefPath("Quellbarrow", "Quellbarrow") names, where earlier saves are.
        dir = home + "Quellbarrow/Quellbarrow";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string storePath(const std::string& dataDir) {
    std::string dir = dataFolder(dataDir);
    if (dir.empty()) return {};
    if (dir.back() != '/') dir += '/';
    return dir + "save.sqlite3";
}

std::string windowPlacePath(const std::string& dataDir) {
    std::string dir = dataFolder(dataDir);
    return dir.empty() ? std::string() : dir + "/window.txt";
}

std::unique_ptr<KeyValueStore> openSaveStore(const std::string& dataDir) {
    std::string path = storePath(dataDir);
    if (path.empty()) {
        std::cerr << "save store: no per-user data folder (HOME and XDG_DATA_HOME are unset, empty or not "
                     "absolute) and no --data: keeping progress in memory only, nothing will be kept after the "
                     "program ends\n";
        return SqliteStore::openInMemory();
    }
    return openStoreOrMemory(path);
}

}  // namespace qb::app
