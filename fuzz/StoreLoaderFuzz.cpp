// Opens a save file of arbitrary bytes through the real store and loads every kind of value
// from it, then saves once, as a start of the game would.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/store/SqliteStore.h"

namespace {

std::filesystem::path gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/qb-store-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    gFolder = pattern;
    std::cerr.rdbuf(nullptr);   // the store's reports on every damaged file would drown libFuzzer's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = (gFolder / "save.sqlite3").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (auto store = qb::SqliteStore::open(path)) {
        for (const char* key : {"Havecoin", "FirstLogin", "SEVolume", "HiScore", "endtime", "kv"}) {
            store->loadInt(key, 1);
            store->loadBool(key, true);
            store->loadFloat(key, 0.5f);
            store->loadIntArray(key, {1, 2, 3});
            store->loadDateTime(key, {});
        }
        store->saveInt("Havecoin", 7);
        if (store->loadInt("Havecoin", 0) != 7) std::abort();   // a store that opened must keep a save
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(gFolder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    return 0;
}
