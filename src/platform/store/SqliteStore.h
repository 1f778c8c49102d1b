#pragma once
#include <memory>
#include <string>

#include "platform/Store.h"
#include "platform/store/InstanceLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

// The save store as one SQLite file: table kv(key, type tag, value).
//   int, bool  INTEGER (bool 0/1)          float     REAL, the float widened to double
//   datetime   INTEGER ms since the epoch  int[]     BLOB of little-endian int32, length = bytes / 4
// A value whose tag or storage class is not the one asked for loads as the default.
class SqliteStore final : public KeyValueStore {
public:
    // Creates the folder when missing. A damaged file (not a database, failing the integrity
    // check, or holding a foreign schema; judged on a scratch copy so that its journal and log
    // stay as they were) is moved aside with its side files, never deleted, and a fresh store
    // starts; so is anything at the path that is not a file (a folder, a link to nothing).
    // Where the store cannot be written (a read-only folder or file) or another store holds it
    // (a second copy of the game), its saved values are copied into memory: they load, and saves
    // last until the program ends, as stderr says. Null when no store can be opened at the path;
    // the cause is on stderr.
    static std::unique_ptr<SqliteStore> open(const std::string& path);
    static std::unique_ptr<SqliteStore> openInMemory();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool saveInt(std::string_view key, int value) override;
    bool saveBool(std::string_view key, bool value) override;
    bool saveFloat(std::string_view key, float value) override;
    bool saveIntArray(std::string_view key, const std::vector<int>& value) override;
    bool saveDateTime(std::string_view key, DateTime value) override;

    int loadInt(std::string_view key, int def) override;
    bool loadBool(std::string_view key, bool def) override;
    float loadFloat(std::string_view key, float def) override;
    std::vector<int> loadIntArray(std::string_view key, const std::vector<int>& def) override;
    DateTime loadDateTime(std::string_view key, DateTime def) override;
    std::string lastSaveError() const override { return lastSaveError_; }

private:
    SqliteStore(sqlite3* db, sqlite3_stmt* put, sqlite3_stmt* get, std::unique_ptr<InstanceLock> lock = {});
    static std::unique_ptr<SqliteStore> openFile(const std::string& path, std::unique_ptr<InstanceLock> lock);
    static std::unique_ptr<SqliteStore> copyIntoMemory(const std::string& path, const std::string& why);
    template <class Bind>
    bool put(std::string_view key, const char* tag, Bind bind);
    template <class Take>
    bool get(std::string_view key, const char* tag, int storageClass, Take take);

    sqlite3* db_;
    sqlite3_stmt* put_;
    sqlite3_stmt* get_;
    std::unique_ptr<InstanceLock> lock_;
    bool waitOff_ = false;   // a save met a lock: the next ones do not wait for it
    std::string lastSaveError_;
};

// The store at `path`, or, when that cannot be opened even after moving a damaged file aside, a
// store in memory that lasts until the program ends (reported on stderr): the game always starts.
std::unique_ptr<KeyValueStore> openStoreOrMemory(const std::string& path);

}  // namespace qb
