// Opens a save file through the real store and loads every kind of value from it, then saves
// once, as a start of the game would. An input is the file's bytes, or, when it starts with
// "rows:", rows of arbitrary keys, type tags and values put into a well-formed store, so that
// the loaders themselves meet every odd value (SQLite's own code is not instrumented, so raw
// bytes rarely get past its header checks).
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"

namespace {

std::filesystem::path gFolder;

// Writes rows described by `in` into the store at `path` (made fresh by the store itself), and
// returns their keys.
std::vector<std::string> writeRows(const std::string& path, FuzzedDataProvider& in) {
    qb::SqliteStore::open(path).reset();
    sqlite3* db = nullptr;
    std::vector<std::string> keys;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    static const char* const kTags[] = {"int", "bool", "float", "int[]", "datetime"};
    for (int row = 0; row < 16 && in.remaining_bytes() > 0; ++row) {
        keys.push_back(in.ConsumeRandomLengthString(24));
        std::string tag = in.ConsumeBool() ? kTags[in.ConsumeIntegralInRange<size_t>(0, 4)] : in.ConsumeRandomLengthString(8);
        sqlite3_bind_text(put, 1, keys.back().data(), int(keys.back().size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, tag.data(), int(tag.size()), SQLITE_TRANSIENT);
        switch (in.ConsumeIntegralInRange<int>(0, 4)) {
            case 0: sqlite3_bind_int64(put, 3, in.ConsumeIntegral<int64_t>()); break;
            case 1: sqlite3_bind_double(put, 3, in.ConsumeFloatingPoint<double>()); break;
            case 2: {
                std::string t = in.ConsumeRandomLengthString(32);
                sqlite3_bind_text(put, 3, t.data(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                auto bytes = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 64));
                sqlite3_bind_blob(put, 3, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(put, 3); break;
        }
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where there is a tmpfs: each save syncs, and syncs to a disk would set the pace.
    char shm[] = "/dev/shm/qb-store-fuzz-XXXXXX";
    char tmp[] = "/tmp/qb-store-fuzz-XXXXXX";
    const char* folder = mkdtemp(shm);
    if (!folder) folder = mkdtemp(tmp);
    if (!folder) std::abort();
    gFolder = folder;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gFolder, ec);
    });
    std::cerr.rdbuf(nullptr);   // the store's reports on every damaged file would drown libFuzzer's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = (gFolder / "save.sqlite3").string();
    const std::string_view rowsMark = "rows:";
    std::vector<std::string> keys = {"Havecoin", "FirstLogin", "SEVolume", "HiScore", "endtime", "kv"};
    if (std::string_view(reinterpret_cast<const char*>(data), size).starts_with(rowsMark)) {
        FuzzedDataProvider in(data + rowsMark.size(), size - rowsMark.size());
        for (std::string& k : writeRows(path, in)) keys.push_back(std::move(k));
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    if (auto store = qb::SqliteStore::open(path)) {
        for (const std::string& key : keys) {
            store->loadInt(key, 1);
            store->loadBool(key, true);
            store->loadFloat(key, 0.5f);
            store->loadIntArray(key, {1, 2, 3});
            store->loadDateTime(key, {});
        }
        // A save the store reports as done must read back. One it refuses (a file SQLite will only
        // read, as a header's write version above 2 makes it) is reported and keeps the old value.
        if (store->saveInt("Havecoin", 7) && store->loadInt("Havecoin", 0) != 7) std::abort();
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(gFolder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    return 0;
}
